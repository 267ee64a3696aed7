/*
 * Measures how far two colours stand apart, and picks the ground and the ink out of a rendered
 * picture. A colour's channels are taken out of the sRGB curve, weighted into one luminance and
 * compared as a ratio. inkedColours counts the pixels first, then uses that ratio from the
 * commonest colour to the rest.
 */
#include "support/Contrast.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace colour_measures {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

Linear linearOf(QRgb rgb) {
    return {linear(qRed(rgb)), linear(qGreen(rgb)), linear(qBlue(rgb))};
}

double luminance(const Linear& c) {
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(linearOf(a)), lb = luminance(linearOf(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::map<QRgb, int> pixelCounts(const QImage& image) {
    std::map<QRgb, int> counts;
    // In this format each pixel is one 32-bit QRgb, which the cast of the scan lines below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[row[x] | 0xFF000000];
    }
    return counts;
}

Inked inkedColours(const QImage& picture) {
    const std::map<QRgb, int> counts = pixelCounts(picture);
    const auto ground =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    // Ink starts as the ground itself, at a ratio of 1, so a picture of a single colour gives the
    // same colour for both.
    QRgb ink = ground;
    for (const auto& [rgb, count] : counts)
        if (count >= 4 && contrast(rgb, ground) > contrast(ink, ground))
            ink = rgb;
    return {ground, ink};
}

} // namespace colour_measures
