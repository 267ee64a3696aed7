#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Places in the window system's own pixels. Qt lays windows out in logical pixels, the window
// system's divided by the display scale; a screen reader compares what it is told with the
// window system's windows and the pointer, so it must be told in the window system's pixels.
namespace window_system_pixels {

// How the logical pixels of one window map onto the window system's, as Qt maps them: the
// top-left corner of the window's screen is the same in both, and distances from it grow by
// the scale, rounded to whole pixels.
struct WindowMapping {
    double scale = 1;
    QPoint screenTopLeft;
    QPoint windowTopLeft; // logical

    // A rectangle given in logical pixels on the screen. Places inside the window are measured
    // from the window's own corner, so that a control lies inside its window in both.
    QRect toNative(const QRect& logical) const;
};

// The mapping of the window that shows `widget`. On Wayland the platform scales windows by a
// ratio of its own and gives no screen places at all, so Qt's logical pixels are kept there.
WindowMapping mappingFor(const QWidget& widget);

} // namespace window_system_pixels
