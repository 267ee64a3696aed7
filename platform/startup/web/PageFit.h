#pragma once

#include <QPoint>
#include <QSizeF>

// Where the shown window stands in a browser window: its frame at the largest factor at which
// it fits with a small margin around it (any factor, so that a phone, a tablet either way up
// and a projector each use all of their width or height), centred.
namespace page_fit {

// The design desktop of 800 × 600, which the page fits before any window is shown and at a
// fixed scale.
inline constexpr QSizeF designDesktop{800, 600};

// The margin left on each side of the shown window, in CSS pixels.
double margin(QSizeF available);
// The largest factor at which a frame of `framed` logical pixels fits in `available` CSS
// pixels with the margin on every side, a hair under the exact fit so that rounding never
// pushes an edge off the page; 0.25 at least.
double fittingFactor(QSizeF available, QSizeF framed);
// The top-left corner of a frame of `framed` logical pixels centred in `available` CSS pixels
// at `factor` (logical pixels); never left of or above the window's corner.
QPoint centredFrame(QSizeF available, QSizeF framed, double factor);

// Where the page's サポート panel stands: along the browser window's right edge or its bottom.
enum class PanelSide { Right, Bottom };

struct Room {
    PanelSide side;
    QSizeF available; // what is left for the shown window, from the page's top-left corner
};

// The side of the panel that leaves a frame of `framed` logical pixels the larger factor, and
// the room left beside it, for a panel `panel.width()` CSS pixels wide at the right edge or
// `panel.height()` high along the bottom.
Room besidePanel(QSizeF available, QSizeF framed, QSizeF panel);

} // namespace page_fit
