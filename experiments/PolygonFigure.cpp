#include "experiments/PolygonFigure.h"

#include "experiments/DottedCircle.h"
#include "experiments/InscribedPolygon.h"
#include "platform/PictureSurface.h"

#include <cmath>

namespace polygon {
namespace {

constexpr QPointF centre{320, 320};
constexpr double radius = 200;
constexpr int circleColour = 1;
constexpr int polygonColour = 12;

QPointF vertexAt(double angle) {
    return {radius * std::cos(angle) + centre.x(), radius * std::sin(angle) + centre.y()};
}

} // namespace

void drawCircle(PictureSurface& surface) {
    drawDottedCircle(surface, centre, radius, fullTurn, circleColour);
}

void drawPolygon(PictureSurface& surface, int sides) {
    const double step = centralAngle(sides);
    double angle = 0;
    surface.pset(vertexAt(angle), polygonColour);
    // The angle is accumulated, not multiplied, so the last side closes where its rounding
    // takes it, as the figure has always been drawn.
    for (int k = 0; k < sides; ++k) {
        angle += step;
        surface.lineTo(vertexAt(angle), polygonColour);
    }
}

} // namespace polygon
