/*
 * Draws the square, its inscribed circle and the dots, taking the edges from the same centre and
 * radius that insideCircle tests against, so that picture and count agree.
 */
#include "experiments/MonteCarloFigure.h"

#include "experiments/DottedCircle.h"
#include "platform/controls/PictureSurface.h"

namespace montecarlo {
namespace {

constexpr int frameColour = 9;
constexpr int insideColour = 12;
constexpr int outsideColour = 2;
// The circle's points stop just past 2π, written to seven digits.
constexpr double lastAngle = 6.283184;
// 1500 − 1000 = 500 and 1500 + 1000 = 2500, the limits of pointFrom.
constexpr double low = centre - radius;
constexpr double high = centre + radius;
constexpr double dotRadius = 3;

} // namespace

void drawFrame(PictureSurface& surface) {
    static const DottedCircle circle(QPointF(centre, centre), radius, lastAngle);
    circle.draw(surface, frameColour);
    surface.line({low, low}, {high, low}, frameColour);
    // Goes on from the end of the line before, so the sides must keep this order.
    surface.lineTo({high, high}, frameColour);
    surface.lineTo({low, high}, frameColour);
    surface.lineTo({low, low}, frameColour);
}

void drawPoint(PictureSurface& surface, GridPoint p, bool inside) {
    surface.circle(QPointF(p.x, p.y), dotRadius, inside ? insideColour : outsideColour);
}

} // namespace montecarlo
