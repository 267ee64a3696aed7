/*
 * Compresses an image's bytes along with the properties needed to rebuild it, and gives the image
 * back once, ending empty whether or not that succeeds.
 */
#include "platform/drawing/KeptImage.h"

#include <cstring>

void KeptImage::keep(const QImage& image) {
    data_ = qCompress(image.constBits(), static_cast<qsizetype>(image.sizeInBytes()), 1);
    size_ = image.size();
    format_ = image.format();
    dotsPerMeterX_ = image.dotsPerMeterX();
    dotsPerMeterY_ = image.dotsPerMeterY();
    ratio_ = image.devicePixelRatio();
}

QImage KeptImage::take() {
    if (data_.isEmpty())
        return {};
    QImage image(size_, format_);
    const QByteArray bytes = qUncompress(data_);
    // A null image has no memory to copy into, and a differing byte count would make the copy
    // overrun a buffer.
    const bool whole = !image.isNull() && bytes.size() == image.sizeInBytes();
    if (whole) {
        std::memcpy(image.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        image.setDotsPerMeterX(dotsPerMeterX_);
        image.setDotsPerMeterY(dotsPerMeterY_);
        image.setDevicePixelRatio(ratio_);
    }
    clear();
    return whole ? image : QImage();
}
