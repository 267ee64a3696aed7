#include "experiments/DottedCircle.h"

#include "platform/PictureSurface.h"

#include <cmath>

void drawDottedCircle(PictureSurface& surface, QPointF centre, double radius, double lastAngle,
                      int colour) {
    for (double t = 0; t <= lastAngle; t += 0.01)
        surface.pset({radius * std::cos(t) + centre.x(), radius * std::sin(t) + centre.y()},
                     colour);
}
