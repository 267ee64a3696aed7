#pragma once

#include "platform/controls/PictureSurface.h"

#include <QPointF>

// A circle drawn as single points at the angles 0, 0.01, 0.02, … while the angle is not past
// `lastAngle` (629 points for a full turn). The angle grows by repeated addition, so the
// points fall where they always did. The points, and where they fall on the surface, are
// worked out once; a run draws the same circle at every step.
class DottedCircle {
public:
    DottedCircle(QPointF centre, double radius, double lastAngle);

    void draw(PictureSurface& surface, int colour) const;

private:
    PlacedPoints points_;
};
