#pragma once

#include <QSizeF>

#include <functional>

class QScreen;

// The factor the page's windows are drawn at: any factor, drawn at that size (not
// stretched), so that text and pictures stay sharp; it follows the shown window and the
// browser window as they change.
namespace page_layout {

// The part of the browser window the screens are fitted to, in CSS pixels: all of its inner
// size, or what the page's reading view leaves beside or under it (web/enkantan-reading.js).
QSizeF windowSize();
// Calls `changed` whenever that part changes without the browser window changing.
void onAreaChange(std::function<void()> changed);
void areaChanged();
// Before the application object exists: the factor the screens are first drawn at.
void useFactor(double factor);
// The factor shown now.
double factor();
// Changes the factor of `screen` to `wanted`, and has every window take its place and size at
// it.
void changeFactor(QScreen& screen, double wanted);

} // namespace page_layout
