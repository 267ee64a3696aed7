#include "experiments/PolygonFigure.h"

#include "experiments/DottedCircle.h"
#include "experiments/InscribedPolygon.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    static const DottedCircle circle(centre, radius, fullTurn);
    circle.draw(surface, circleColour);
}

void drawPolygon(PictureSurface& surface, int sides) {
    const double step = centralAngle(sides);
    double angle = 0;
    surface.pset(vertexAt(angle), polygonColour);
    // The angle is accumulated, not multiplied, so the last side closes where its rounding
    // takes it, as the figure has always been drawn.
    std::vector<QPointF> vertices;
    vertices.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    for (int k = 0; k < sides; ++k) {
        angle += step;
        vertices.push_back(vertexAt(angle));
    }
    surface.lineThrough(vertices, polygonColour);
}

} // namespace polygon
