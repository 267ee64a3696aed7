#include "platform/frames/ImageChanges.h"

#include <cmath>

QRegion ImageChanges::take(const QImage& image) {
    // The logical pixels around each device pixel that changed, which Qt repaints with it: one
    // at a ratio of 1, at most two by two at a larger one. Each is marked on its own: a changed
    // outline has hundreds of device pixels, and marking each as a rectangle would cost more than
    // the pixel's own work.
    const auto* bits = reinterpret_cast<const QRgb*>(image.constBits());
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    const double ratio = image.devicePixelRatio();
    pixels_.settle(bits, [&](std::size_t at, QRgb) {
        const auto offset = static_cast<std::ptrdiff_t>(at);
        const auto x = static_cast<int>(offset % stride), y = static_cast<int>(offset / stride);
        if (ratio == 1.0) { // the one logical pixel the loop below would mark, at once
            tiles_.mark(x, y);
            return;
        }
        const QRect logical = logicalPixels(QRect(x, y, 1, 1), ratio);
        for (int row = logical.top(); row <= logical.bottom(); ++row)
            for (int column = logical.left(); column <= logical.right(); ++column)
                tiles_.mark(column, row);
    });
    return tiles_.take();
}

QRect ImageChanges::logicalPixels(const QRect& device, double ratio) {
    if (ratio == 1.0)
        return device;
    const auto left = static_cast<int>(std::floor(device.left() / ratio));
    const auto top = static_cast<int>(std::floor(device.top() / ratio));
    const auto right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const auto bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}
