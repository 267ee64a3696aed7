#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// An opaque image (32-bit pixels) put away while nothing shows it, compressed: a drawing is
// mostly one colour, and compressed takes a small part of its memory. Made whole again, it is
// the same image, pixel for pixel, with its resolution and pixel ratio.
class KeptImage {
public:
    void keep(const QImage& image);
    bool empty() const { return data_.isEmpty(); }
    // The image kept, and nothing kept any more; a null image when nothing was kept or it
    // could not be made whole again.
    QImage take();
    void clear() { *this = {}; }

private:
    QByteArray data_;
    QSize size_;
    QImage::Format format_ = QImage::Format_RGB32;
    int dotsPerMeterX_ = 0, dotsPerMeterY_ = 0;
    double ratio_ = 1.0;
};
