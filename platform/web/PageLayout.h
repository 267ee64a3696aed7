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
// Before the application object exists: the factor the screens are first drawn at.
void useFactor(double factor);
// Changes the factor of `screen` to the one that fits the browser window now.
void fitTo(QScreen& screen);
// The top-left corner of the design desktop centred in the browser window at the factor
// shown now (logical pixels).
QPoint centredOrigin();

} // namespace page_layout
