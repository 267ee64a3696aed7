#pragma once

#include "experiments/MonteCarlo.h"

class PictureSurface;

// The Monte Carlo picture on a surface of 3000 × 3000 units.
namespace montecarlo {

// The circle as single light-blue points and the square around it in light blue.
void drawFrame(PictureSurface& surface);
// A point as a dot: light red inside the circle, green outside.
void drawPoint(PictureSurface& surface, GridPoint p, bool inside);

} // namespace montecarlo
