#pragma once

#include <QPoint>
#include <QSizeF>

class QScreen;

// The design desktop of 800 × 600 in the browser window: shown at the largest factor at
// which it fits, any factor, drawn at that size (not stretched), so that text and pictures
// stay sharp; the factor follows the window as it changes.
namespace page_layout {

// The browser window's inner size, in CSS pixels.
QSizeF windowSize();
// The largest factor at which the design desktop fits in `available`.
double fittingFactor(QSizeF available);
// Before the application object exists: the factor the screens are first drawn at.
void useFactor(double factor);
// Changes the factor of `screen` to the one that fits the browser window now.
void fitTo(QScreen& screen);
// The top-left corner of the design desktop centred in a window of `available` CSS pixels
// at `factor` (logical pixels); never left of or above the window's corner.
QPoint centredOrigin(QSizeF available, double factor);
// The same for the browser window and the factor shown now.
QPoint centredOrigin();

} // namespace page_layout
