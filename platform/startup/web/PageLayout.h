#pragma once

#include <QSizeF>

class QScreen;

// The factor the page's windows are drawn at: any factor, drawn at that size (not
// stretched), so that text and pictures stay sharp; it follows the shown window and the
// browser window as they change.
namespace page_layout {

// The browser window's inner size, in CSS pixels.
QSizeF windowSize();
// Before the application object exists: the factor the screens are first drawn at.
void useFactor(double factor);
// The factor shown now.
double factor();
// Changes the factor of `screen` to `wanted`, and has every window take its place and size at
// it.
void changeFactor(QScreen& screen, double wanted);

} // namespace page_layout
