#include "platform/drawing/PaintTarget.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

bool isOpaque32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

namespace {

// The image a raster engine paints on, where it is one of 32-bit opaque pixels.
QImage* opaqueImage(QPaintEngine* engine) {
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return isOpaque32(image->format()) ? image : nullptr;
}

} // namespace

std::optional<PaintTarget> paintTargetOf(QPainter& painter, const QRegion& region) {
    QImage* image = opaqueImage(painter.paintEngine());
    if (!image || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.hasClipping())
        return std::nullopt;
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() ||
        transform.m11() <= 0)
        return std::nullopt;
    PaintTarget target{image, QPointF(transform.dx(), transform.dy()), transform.m11(),
                       painter.paintEngine()->systemClip()};
    if (target.clip.isEmpty())
        for (const QRect& part : region)
            target.clip += transform.mapRect(QRectF(part)).toAlignedRect();
    return target;
}

std::optional<PaintTarget> paintTargetOf(QPaintDevice* redirected, QPoint redirectionOffset) {
    if (!redirected || redirected->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(redirected);
    // The engine Qt set the paint's clip on: the image's own, with no painter open on it.
    QPaintEngine* engine = image->paintEngine();
    if (!isOpaque32(image->format()) || !engine || engine->type() != QPaintEngine::Raster ||
        engine->isActive())
        return std::nullopt;
    PaintTarget target{image, QPointF(-redirectionOffset) * image->devicePixelRatio(),
                       image->devicePixelRatio(), engine->systemClip()};
    // No clip set: not a paint Qt is making of the widget.
    if (target.clip.isEmpty())
        return std::nullopt;
    return target;
}
