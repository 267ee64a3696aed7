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

// Copies the parts of an opaque image (32-bit pixels, all of them opaque) that lie in `region` onto
// what `painter` paints on, the image's top-left pixel at `at` (the painter's coordinates, with
// `region`). A change here and there is a few dozen small rectangles; Qt's drawImage spends far
// more on each of them than the copy costs. Only where a pixel of the image is a pixel of the
// target: a raster image of 32-bit pixels, no scaling, a whole-pixel offset, a one-to-one pixel
// ratio. False, with nothing copied, when the painter is not such a one; the caller then draws with
// Qt.
bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image, const QRegion& region);
