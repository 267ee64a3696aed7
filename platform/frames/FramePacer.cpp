/*
 * Spaces a window's frames by one clock, restarted as each frame starts. A request reaching
 * admit() before the next frame is due starts a single-shot timer, whose end, or presentHeld()
 * before it, runs the callback once for all requests held.
 */
#include "platform/frames/FramePacer.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(QWidget& window, std::function<void()> present)
    : window_(window), present_(std::move(present)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::present);
}

void FramePacer::present() {
    timer_.stop();
    sinceLastFrame_.start();
    // While this is set admit() lets requests through: the clock has just restarted, so one raised
    // by the callback would otherwise be held again.
    presenting_ = true;
    present_();
    presenting_ = false;
}

std::chrono::microseconds FramePacer::timeToFrame() const {
    if (!sinceLastFrame_.isValid())
        return std::chrono::microseconds(0);
    const qint64 due = qint64(frameMilliseconds()) * 1000 - sinceLastFrame_.nsecsElapsed() / 1000;
    return std::chrono::microseconds(std::max<qint64>(0, due));
}

void FramePacer::presentHeld() {
    if (holding())
        present();
}

int FramePacer::frameMilliseconds() const {
    const QScreen* screen = window_.screen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    // A display that reports no rate, or an odd one, is taken to show 60 frames a second.
    const double hertz = rate >= 30.0 && rate <= 240.0 ? rate : 60.0;
    // At 60 Hz, 16.67 rounds to 17 ms.
    return std::max(1, static_cast<int>(std::lround(1000.0 / hertz)));
}

bool FramePacer::admit() {
    const std::chrono::microseconds wait = timeToFrame();
    if (presenting_ || wait.count() == 0) {
        timer_.stop();
        sinceLastFrame_.start();
        return true;
    }
    holdFor(wait);
    return false;
}

void FramePacer::holdFor(std::chrono::microseconds wait) {
    // A running timer keeps its deadline, so further requests cannot put the frame off. Rounding
    // up makes 300 µs wait 1 ms, not 0.
    if (!timer_.isActive())
        timer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}
