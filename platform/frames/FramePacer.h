#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// Keeps a window's repaints to the display's pace. Qt asks a window to repaint as soon as
// anything in it changed; a run that pumps events after every step would then repaint the
// window at every step, thousands of times a second, although the display shows at most one
// frame every 1/60 s. The pacer lets one repaint request through per display frame and holds
// the others until the next frame is due; everything changed meanwhile is painted together,
// so the last state of a run always reaches the screen, at most one frame later.
class FramePacer : public QObject {
    Q_OBJECT
public:
    // `present` paints one frame: a held repaint request.
    FramePacer(QWidget& window, std::function<void()> present);

    // Asked when the window receives a repaint request: true to let it through now, false
    // when it is held for the next frame.
    bool admit();
    // Whether a repaint waits for its frame, and how long until the next frame may be
    // painted (to the microsecond: the timer's milliseconds would leave a caller waiting for
    // the last part of a millisecond in a busy loop).
    bool holding() const { return timer_.isActive(); }
    std::chrono::microseconds timeToFrame() const;
    // Runs the held frame now, as the timer would; for a run's pump, which slept until the
    // frame.
    void presentHeld();
    // One display frame, in milliseconds, from the refresh rate of the window's screen.
    int frameMilliseconds() const;

private:
    void present();
    void holdFor(std::chrono::microseconds wait);

    QWidget& window_;
    std::function<void()> present_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    bool presenting_ = false;
};
