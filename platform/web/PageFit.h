#pragma once

#include <QPoint>
#include <QSizeF>

// Where the design desktop of 800 × 600 stands in a browser window: at the largest factor at
// which it fits (any factor, so that a tablet and a projector both use all of their height
// or width), centred.
namespace page_fit {

inline constexpr QSizeF designDesktop{800, 600};

// The largest factor at which the design desktop fits in `available` CSS pixels, a hair
// under the exact fit so that rounding never pushes an edge off the page; 0.25 at least.
double fittingFactor(QSizeF available);
// The design desktop's top-left corner, centred in `available` CSS pixels at `factor`
// (logical pixels); never left of or above the window's corner.
QPoint centredOrigin(QSizeF available, double factor);

} // namespace page_fit
