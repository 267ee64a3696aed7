#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <span>

class QImage;
class QWidget;

// Device pixels put straight into a shown window, beside Qt's painting of it. A control that
// keeps its own picture (a drawing, a label's characters) puts the few pixels that changed at
// a frame, instead of Qt repainting the control into the window's backing store and copying
// that to the window: at every frame of a run, that machinery costs several times the change.
// Where Qt paints the control later, it paints the same pixels from the same picture.
class WindowPixels {
public:
    virtual ~WindowPixels() = default;
    // Puts `part` of `image` (opaque 32-bit pixels, one a device pixel) with its top-left
    // at `at`, in the window's device pixels.
    virtual void put(const QImage& image, const QRect& part, QPoint at) = 0;
    // Sets the pixels at `points`, moved by `offset`, to one opaque colour (the window's
    // device pixels): a few pixels changed here and there, without the rectangles around
    // them.
    virtual void set(QRgb colour, std::span<const QPoint> points, QPoint offset) = 0;
    // Hands what was put to the window system.
    virtual void send() = 0;
};

// A control that can put its changes into its window itself, at the window's frame.
class DirectlyPainted {
public:
    // Puts what changed since the last frame into `pixels`; where it cannot, or `pixels` is
    // nothing, it has Qt repaint the change instead, and says so.
    virtual bool presentChanges(WindowPixels* pixels) = 0;

protected:
    ~DirectlyPainted() = default;
};

// Whether every pixel of `control` shows the control itself: no control of its own and no
// later sibling of it or of a container of it lies over it (a window over it is the window
// system's to hide it under).
bool standsUncovered(const QWidget& control);
