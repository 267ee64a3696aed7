#include "support/Contrast.h"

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

} // namespace colour_measures
