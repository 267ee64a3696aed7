/*
 * Copies pixels straight into the image behind a painter, row by row, where painting would come to
 * the same as a plain copy. oneToOneTarget() checks the painter and finds the whole-pixel offset;
 * copyOpaqueImageParts() checks the source as well, then clips each rectangle to both images. All
 * the checks come before the first write, so false means the target is untouched.
 */
#include "platform/ImageParts.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cstring>

namespace {

// Tests the format alone: ARGB32_Premultiplied can also hold transparent pixels, so the caller
// must know that its image has none.
bool isOpaque32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage* oneToOneTarget(QPainter& painter, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* target = static_cast<QImage*>(device);
    const QTransform& transform = painter.deviceTransform();
    if (!isOpaque32(target->format()) || transform.type() > QTransform::TxTranslate ||
        target->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QPointF shift(transform.dx(), transform.dy());
    offset = shift.toPoint();
    // A shift of 10.5 rounds to 11 and no longer matches, so it gives nullptr; `offset` has been
    // written by then and means nothing.
    return QPointF(offset) == shift ? target : nullptr;
}

bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image,
                          const QRegion& region) {
    if (!isOpaque32(image.format()) || image.devicePixelRatio() != 1.0)
        return false;
    QPoint offset;
    QImage* target = oneToOneTarget(painter, offset);
    if (!target)
        return false;

    const QRect source(at, image.size());
    const QRect bounds = target->rect();
    uchar* targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const qsizetype sourceStride = image.bytesPerLine();
    for (const QRect& part : region) {
        const QRect inImage = part & source;
        const QRect inTarget = inImage.translated(offset) & bounds;
        if (inTarget.isEmpty())
            continue;
        // Back from target to image coordinates: with `at` x = 10 and an offset of 5, target
        // column 17 is image column 17 - 5 - 10 = 2.
        const QPoint from = inTarget.topLeft() - offset - at;
        const auto rowBytes = static_cast<std::size_t>(inTarget.width()) * 4;
        for (int row = 0; row < inTarget.height(); ++row)
            std::memcpy(targetBits + (inTarget.top() + row) * targetStride + inTarget.left() * 4,
                        image.constBits() + (from.y() + row) * sourceStride + from.x() * 4,
                        rowBytes);
    }
    return true;
}
