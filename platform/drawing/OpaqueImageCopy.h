#pragma once

#include <QPoint>
#include <QRgb>

class QImage;
class QPainter;
class QRegion;
struct PaintTarget;

// Copies an opaque image (32-bit pixels, all of them opaque) of device pixels onto a paint's
// target, its top-left pixel at `at` (the painted widget's coordinates), one device pixel to
// one, where Qt's painting is clipped to (the parts of the widget being painted): the same
// pixels as Qt's drawImage puts there, at any pixel ratio, without its scaled copy and the cost
// it spends on each part. Only where the image's pixel ratio is the target's; false, with
// nothing copied, otherwise, and the caller then draws with Qt.
bool copyOpaqueImageParts(const PaintTarget& target, QPoint at, const QImage& image);
// The same through a painter, where it paints on such a target (see paintTargetOf).
bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image, const QRegion& region);

// Fills what a paint's target paints with an opaque colour, as a painter's fillRect of the
// parts painted sets them.
void fillOpaque(const PaintTarget& target, QRgb colour);
