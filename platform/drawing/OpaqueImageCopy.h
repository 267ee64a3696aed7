#pragma once

#include <QPoint>

class QImage;
class QPainter;
class QRegion;

// The image `painter` paints on where one of its pixels is one pixel of the painter's
// coordinates moved by `offset` (a raster image of 32-bit opaque pixels, no scaling, a
// whole-pixel offset, a one-to-one pixel ratio, plain painting at full opacity); nullptr when
// it paints otherwise.
QImage* oneToOneTarget(QPainter& painter, QPoint& offset);

// Copies an opaque image (32-bit pixels, all of them opaque) of device pixels onto what
// `painter` paints on, its top-left pixel at `at` (the painter's coordinates), one device
// pixel to one, where Qt's painting is clipped to (the parts of the widget being painted):
// the same pixels as Qt's drawImage puts there, at any pixel ratio, without its scaled copy
// and the cost it spends on each part. Only onto a raster image of 32-bit pixels, painted at
// full opacity with no clip of the painter's own, scaled by the image's own pixel ratio.
// False, with nothing copied, when the painter is not such a one; the caller then draws with
// Qt.
bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image, const QRegion& region);
