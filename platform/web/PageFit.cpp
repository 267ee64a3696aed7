/*
 * Computes the scale and the offset that fit the design desktop into a given area.
 */
#include "platform/web/PageFit.h"

#include <algorithm>
#include <cmath>

namespace page_fit {

double fittingFactor(QSizeF available) {
    constexpr double smallestFactor = 0.25;
    // For 1000 × 700: min(1.25, 1.1667), cut to 1.166.
    const double fit = std::min(available.width() / designDesktop.width(),
                                available.height() / designDesktop.height());
    return std::max(smallestFactor, std::floor(fit * 1000) / 1000);
}

QPoint centredOrigin(QSizeF available, double factor) {
    // Negative when 0.25 is still too large, hence the clamping to 0.
    const QSizeF room = available / factor - designDesktop;
    return {std::max(0, int(room.width() / 2)), std::max(0, int(room.height() / 2))};
}

} // namespace page_fit
