/*
 * Draws Buffon's ruled lines and needles on a picture surface in its own units, picking each
 * needle's colour by whether it crosses.
 */
#include "experiments/BuffonFigure.h"

#include "platform/controls/PictureSurface.h"

namespace buffon {
namespace {

constexpr int rulingColour = 9;
constexpr int crossingColour = 12;
constexpr int missColour = 2;

} // namespace

void drawRulings(PictureSurface& surface) {
    // Lines run at y 500 to 2500.
    for (int y : rulings)
        surface.line(QPointF(0, y), QPointF(width, y), rulingColour);
}

void drawNeedle(PictureSurface& surface, const Needle& needle, bool crossing) {
    surface.line(QPointF(needle.x1, needle.y1), QPointF(needle.x2, needle.y2),
                 crossing ? crossingColour : missColour);
}

} // namespace buffon
