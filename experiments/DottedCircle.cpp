#include "experiments/DottedCircle.h"

#include "platform/PictureSurface.h"

#include <cmath>

DottedCircle::DottedCircle(QPointF centre, double radius, double lastAngle) {
    for (double t = 0; t <= lastAngle; t += 0.01)
        points_.emplace_back(radius * std::cos(t) + centre.x(), radius * std::sin(t) + centre.y());
}

void DottedCircle::draw(PictureSurface& surface, int colour) const {
    surface.psetAll(points_, colour);
}
