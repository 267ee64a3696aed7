/*
 * Turns the device pixels that differ in the end into logical rectangles, marks them in the same
 * tiles as the areas noted directly, and takes both as one region. Two tables, rebuilt when the
 * image's ratio or size changes, spare a division for each pixel.
 */
#include "platform/frames/ImageChanges.h"

#include <cmath>

QRegion ImageChanges::take(const QImage& image) {
    // The logical pixels around each device pixel that changed, which Qt repaints with it.
    const auto* bits = reinterpret_cast<const QRgb*>(image.constBits());
    fitReaches(image);
    const auto stride = static_cast<std::size_t>(image.bytesPerLine() / 4);
    // The line of an offset by a multiplication, not a division, made exact after it.
    const double perLine = 1.0 / static_cast<double>(stride);
    pixels_.settle(bits, [&](std::size_t at, QRgb) {
        auto line = static_cast<std::size_t>(static_cast<double>(at) * perLine);
        if (line * stride > at)
            --line;
        else if ((line + 1) * stride <= at)
            ++line;
        const Reach& across = columns_[at - line * stride];
        const Reach& down = lines_[line];
        tiles_.mark(QRect(QPoint(across.first, down.first), QPoint(across.last, down.last)));
    });
    return tiles_.take();
}

void ImageChanges::fitReaches(const QImage& image) {
    const auto columns = static_cast<std::size_t>(image.bytesPerLine() / 4);
    const auto lines = static_cast<std::size_t>(image.height());
    const double ratio = image.devicePixelRatio();
    if (ratio == reachesRatio_ && columns_.size() == columns && lines_.size() == lines)
        return;
    reachesRatio_ = ratio;
    const auto reaches = [ratio](std::vector<Reach>& made, std::size_t count) {
        made.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            // One ratio serves both axes, so columns and lines are worked out alike, as pixels of
            // row 0.
            const QRect around = logicalPixels(QRect(static_cast<int>(k), 0, 1, 1), ratio);
            made[k] = {around.left(), around.right()};
        }
    };
    reaches(columns_, columns);
    reaches(lines_, lines);
}

QRect ImageChanges::logicalPixels(const QRect& device, double ratio) {
    if (ratio == 1.0)
        return device;
    const auto left = static_cast<int>(std::floor(device.left() / ratio));
    const auto top = static_cast<int>(std::floor(device.top() / ratio));
    // The far edge is right() + 1, rounded outwards: at 1.5, device pixel 1 spans 0.67 to 1.33 and
    // so touches logical pixels 0 and 1.
    const auto right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const auto bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}
