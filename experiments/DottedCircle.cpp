/*
 * Works out the points of a circle once, in the constructor, and plots them with a single call per
 * draw, so a repeated draw needs no trigonometry.
 */
#include "experiments/DottedCircle.h"

#include <cmath>
#include <vector>

namespace {

std::vector<QPointF> circlePoints(QPointF centre, double radius, double lastAngle) {
    std::vector<QPointF> points;
    // Multiplying a step number by 0.01 would round differently and could change whether the last
    // angle is included.
    for (double t = 0; t <= lastAngle; t += 0.01)
        points.emplace_back(radius * std::cos(t) + centre.x(), radius * std::sin(t) + centre.y());
    return points;
}

} // namespace

DottedCircle::DottedCircle(QPointF centre, double radius, double lastAngle)
    : points_(circlePoints(centre, radius, lastAngle)) {}

void DottedCircle::draw(PictureSurface& surface, int colour) const {
    surface.psetAll(points_, colour);
}
