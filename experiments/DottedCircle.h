#pragma once

#include <QPointF>

class PictureSurface;

// A circle drawn as single points at the angles 0, 0.01, 0.02, … while the angle is not past
// `lastAngle` (629 points for a full turn). The angle grows by repeated addition, so the
// points fall where they always did.
void drawDottedCircle(PictureSurface& surface, QPointF centre, double radius, double lastAngle,
                      int colour);
