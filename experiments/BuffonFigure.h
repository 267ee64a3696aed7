#pragma once

#include "experiments/BuffonNeedle.h"

class PictureSurface;

// Buffon's needle on a surface of 3000 × 3000 units.
namespace buffon {

// The five ruled lines in light blue, across the whole surface.
void drawRulings(PictureSurface& surface);
// A needle: light red when it crosses a line, green otherwise.
void drawNeedle(PictureSurface& surface, const Needle& needle, bool crossing);

} // namespace buffon
