#include "platform/drawing/OpaqueImageCopy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cstring>

namespace {

bool isOpaque32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The image a painter's raster engine paints on, where it paints on an image of 32-bit opaque
// pixels, plainly and at full opacity.
QImage* plainImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* target = static_cast<QImage*>(device);
    if (!isOpaque32(target->format()) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return target;
}

} // namespace

QImage* oneToOneTarget(QPainter& painter, QPoint& offset) {
    QImage* target = plainImage(painter);
    if (!target)
        return nullptr;
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || target->devicePixelRatio() != 1.0)
        return nullptr;
    const QPointF shift(transform.dx(), transform.dy());
    offset = shift.toPoint();
    return QPointF(offset) == shift ? target : nullptr;
}

namespace {

// The image a painter paints on, as a raster image of 32-bit opaque pixels, painted plainly at
// full opacity with no clip but the system's.
QImage* plainRasterTarget(QPainter& painter) {
    return painter.hasClipping() ? nullptr : plainImage(painter);
}

} // namespace

bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image,
                          const QRegion& region) {
    if (!isOpaque32(image.format()))
        return false;
    QImage* target = plainRasterTarget(painter);
    if (!target)
        return false;
    const QTransform& transform = painter.deviceTransform();
    const double ratio = image.devicePixelRatio();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio))
        return false;
    // Where Qt's drawImage puts the image's top-left pixel: its place rounded to the nearest
    // device pixel.
    const QPointF place = transform.map(QPointF(at));
    const QPoint origin(qRound(place.x()), qRound(place.y()));
    const QRect source(origin, image.size());
    const QRect bounds = target->rect() & source;
    // The device pixels Qt paints: the system's clip, or for none, those of `region`.
    QRegion parts = painter.paintEngine()->systemClip();
    if (parts.isEmpty())
        for (const QRect& part : region)
            parts += transform.mapRect(QRectF(part)).toAlignedRect();
    uchar* targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const qsizetype sourceStride = image.bytesPerLine();
    for (const QRect& part : parts) {
        const QRect inTarget = part & bounds;
        if (inTarget.isEmpty())
            continue;
        const QPoint from = inTarget.topLeft() - origin;
        const auto rowBytes = static_cast<std::size_t>(inTarget.width()) * 4;
        for (int row = 0; row < inTarget.height(); ++row)
            std::memcpy(targetBits + (inTarget.top() + row) * targetStride + inTarget.left() * 4,
                        image.constBits() + (from.y() + row) * sourceStride + from.x() * 4,
                        rowBytes);
    }
    return true;
}
