/*
 * Writes 32-bit pixels straight into a paint target's image, one rectangle of its clip at a time,
 * each cut to the image's bounds before its rows are written. The copy refuses formats and pixel
 * ratios that do not fit before it touches a pixel. The painter's version gets its target from
 * paintTargetOf and gives false when there is none.
 */
#include "platform/drawing/OpaqueImageCopy.h"

#include "platform/drawing/PaintTarget.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>

bool copyOpaqueImageParts(const PaintTarget& target, QPoint at, const QImage& image) {
    if (!isOpaque32(image.format()) || !qFuzzyCompare(target.ratio, image.devicePixelRatio()))
        return false;
    // Where Qt's drawImage puts the image's top-left pixel: its place rounded to the nearest
    // device pixel.
    const QPoint origin = target.place(QPointF(at));
    const QRect source(origin, image.size());
    QImage& onto = *target.image;
    const QRect bounds = onto.rect() & source;
    // bits may detach an image that shares its data, so the pointer is taken once, ahead of the
    // loops.
    uchar* targetBits = onto.bits();
    const qsizetype targetStride = onto.bytesPerLine();
    const qsizetype sourceStride = image.bytesPerLine();
    for (const QRect& part : target.clip) {
        const QRect inTarget = part & bounds;
        if (inTarget.isEmpty())
            continue;
        // With the origin at (10, 20), a rectangle starting at (15, 20) in the target is copied
        // from image pixel (5, 0).
        const QPoint from = inTarget.topLeft() - origin;
        const auto rowBytes = static_cast<std::size_t>(inTarget.width()) * 4;
        for (int row = 0; row < inTarget.height(); ++row)
            std::memcpy(targetBits + (inTarget.top() + row) * targetStride + inTarget.left() * 4,
                        image.constBits() + (from.y() + row) * sourceStride + from.x() * 4,
                        rowBytes);
    }
    return true;
}

bool copyOpaqueImageParts(QPainter& painter, QPoint at, const QImage& image,
                          const QRegion& region) {
    const std::optional<PaintTarget> target = paintTargetOf(painter, region);
    return target && copyOpaqueImageParts(*target, at, image);
}

void fillOpaque(const PaintTarget& target, QRgb colour) {
    QImage& onto = *target.image;
    // Alpha is forced to full, so 0x00102030 is stored as 0xff102030.
    const QRgb pixel = colour | 0xff000000u;
    const QRect bounds = onto.rect();
    uchar* bits = onto.bits();
    const qsizetype stride = onto.bytesPerLine();
    for (const QRect& part : target.clip) {
        const QRect filled = part & bounds;
        if (filled.isEmpty())
            continue;
        // The first line filled pixel by pixel, the others copied from it.
        uchar* first = bits + filled.top() * stride + filled.left() * 4;
        std::fill_n(reinterpret_cast<QRgb*>(first), filled.width(), pixel);
        const auto rowBytes = static_cast<std::size_t>(filled.width()) * 4;
        // QRect's bottom is the last row inside the rectangle, hence the <=.
        for (int row = filled.top() + 1; row <= filled.bottom(); ++row)
            std::memcpy(bits + row * stride + filled.left() * 4, first, rowBytes);
    }
}
