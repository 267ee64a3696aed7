/*
 * Works out, from sizes alone, how large the shown window is drawn, where it stands and on which
 * side of it the panel goes.
 */
#include "platform/startup/web/PageFit.h"

#include <algorithm>
#include <cmath>

namespace page_fit {

double margin(QSizeF available) {
    // Enough to show the window as a window, little enough to spare the pupil's screen.
    return std::max(4.0, 0.02 * std::min(available.width(), available.height()));
}

double fittingFactor(QSizeF available, QSizeF framed) {
    constexpr double smallestFactor = 0.25;
    const double room = 2 * margin(available);
    // For 800 × 600 in 1024 × 768 the margins take 30.72, leaving 1.2416 across and 1.2288 down;
    // the smaller, cut to three decimals, gives 1.228.
    const double fit = std::min((available.width() - room) / framed.width(),
                                (available.height() - room) / framed.height());
    return std::max(smallestFactor, std::floor(fit * 1000) / 1000);
}

QPoint centredFrame(QSizeF available, QSizeF framed, double factor) {
    // Dividing by the factor turns CSS pixels into the frame's logical ones.
    const QSizeF room = available / factor - framed;
    return {std::max(0, int(room.width() / 2)), std::max(0, int(room.height() / 2))};
}

Room besidePanel(QSizeF available, QSizeF framed, QSizeF panel) {
    const Room right{PanelSide::Right, {available.width() - panel.width(), available.height()}};
    const Room bottom{PanelSide::Bottom, {available.width(), available.height() - panel.height()}};
    // On a tie the panel goes right, as it does when its size is zero.
    return fittingFactor(bottom.available, framed) > fittingFactor(right.available, framed) ? bottom
                                                                                            : right;
}

} // namespace page_fit
