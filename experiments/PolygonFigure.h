#pragma once

class PictureSurface;

// The circle of radius 200 units around (320, 320) and the regular polygons inscribed in it,
// on a surface of about 640 × 640 units.
namespace polygon {

// The circle, as single blue points.
void drawCircle(PictureSurface& surface);
// The n-gon in light red, from the vertex at angle 0 round (clockwise on the screen, since y
// grows downwards) and back to it.
void drawPolygon(PictureSurface& surface, int sides);

} // namespace polygon
