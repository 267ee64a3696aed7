#include "platform/frames/ImageChanges.h"

#include <cmath>

QRegion ImageChanges::take(const QImage& image) {
    // The logical pixels around each device pixel that changed, which Qt repaints with it.
    const auto* bits = reinterpret_cast<const QRgb*>(image.constBits());
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    const double ratio = image.devicePixelRatio();
    pixels_.settle(bits, [&](std::size_t at, QRgb) {
        const auto offset = static_cast<std::ptrdiff_t>(at);
        tiles_.mark(logicalPixels(
            QRect(static_cast<int>(offset % stride), static_cast<int>(offset / stride), 1, 1),
            ratio));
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
