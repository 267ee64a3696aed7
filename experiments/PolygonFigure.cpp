#include "experiments/PolygonFigure.h"

#include "experiments/DottedCircle.h"
#include "experiments/InscribedPolygon.h"
#include "platform/controls/PictureSurface.h"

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
    //
    // A cosine and a sine for each of the half million vertices of an Auto run are most of
    // what a polygon costs, so each vertex is the one before it turned by the central angle,
    // started again from the library's values every 256 vertices so that rounding cannot add
    // up: it then differs from the library's vertex by far less than `reach`. Where even that
    // could decide which pixel the vertex falls in, the library's vertex is taken: the
    // polygon's pixels are always those of the library's vertices.
    constexpr int turnsBeforeRestart = 256;
    constexpr double reach = 1e-6; // device pixels
    const double cosStep = std::cos(step), sinStep = std::sin(step);
    double cosine = 1, sine = 0;
    std::vector<QPointF> vertices;
    vertices.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    for (int k = 0; k < sides; ++k) {
        angle += step;
        if (k % turnsBeforeRestart == turnsBeforeRestart - 1) {
            cosine = std::cos(angle);
            sine = std::sin(angle);
        } else {
            const double turnedCosine = cosine * cosStep - sine * sinStep;
            sine = sine * cosStep + cosine * sinStep;
            cosine = turnedCosine;
        }
        const QPointF turned(radius * cosine + centre.x(), radius * sine + centre.y());
        vertices.push_back(surface.clearOfPixelEdges(turned, reach) ? turned : vertexAt(angle));
    }
    surface.lineThrough(vertices, polygonColour);
}

} // namespace polygon
