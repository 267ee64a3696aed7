#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRegion>

#include <optional>

class QPaintDevice;
class QPainter;

// The pixels a paint sets, where they can be set directly, exactly as Qt's raster engine would
// set them: an image of 32-bit opaque pixels painted plainly (full opacity, no clip of its own),
// where the painted widget's logical point (0, 0) falls on it in device pixels, the pixel ratio
// between the two, and the device pixels Qt paints (its clip).
struct PaintTarget {
    QImage* image = nullptr;
    QPointF origin;
    double ratio = 1.0;
    QRegion clip;

    // The device pixel where Qt's painter puts a logical point: scaled, moved and rounded.
    QPoint place(QPointF logical) const {
        return {qRound(origin.x() + logical.x() * ratio), qRound(origin.y() + logical.y() * ratio)};
    }
};

// Whether an image of this format holds 32-bit pixels, all of them opaque where it is painted
// plainly.
bool isOpaque32(QImage::Format format);

// What `painter` paints on, where it paints as above with a transform that only scales and
// moves; nothing otherwise. Its clip is Qt's, or where Qt sets none, `region`'s device pixels.
std::optional<PaintTarget> paintTargetOf(QPainter& painter, const QRegion& region);

// What a widget's paint goes to with no painter open, as Qt hands it to the widget's paint
// event (`redirected` and `redirectionOffset` as QWidget::redirected gives them): an image Qt is
// painting the widget into, usually its window's, with the clip Qt set for the paint. Nothing
// where the paint goes elsewhere or through a painter already open (a picture of the widget
// drawn by a painter); the widget then opens a painter of its own. Setting the pixels directly
// spares a paint the cost of opening a painter, which in a run's frames is most of what
// painting a few changed pixels costs.
std::optional<PaintTarget> paintTargetOf(QPaintDevice* redirected, QPoint redirectionOffset);
