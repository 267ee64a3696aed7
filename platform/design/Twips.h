#pragma once

#include <QPoint>
#include <QRect>
#include <QtMath>

// Design units: every position and size of the screens is in twips, and 15 twips make one
// logical pixel (one pixel at 96 DPI). Qt's high-DPI scaling maps logical pixels to the display.
namespace twips {

inline constexpr double perPixel = 15.0;

inline int toPixels(double value) {
    return qRound(value / perPixel);
}
inline double toPixelsF(double value) {
    return value / perPixel;
}

inline QRect rect(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline QPoint point(double x, double y) {
    return {toPixels(x), toPixels(y)};
}

} // namespace twips
