#include "platform/Runtime.h"

#include "platform/Screen.h"
#include "platform/SilentAudio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <emscripten.h>

namespace runtime {
namespace {

// Gives the browser its turn until its next animation frame: it handles input, Qt draws the
// windows into the page's canvas, the page is shown. Nothing of the page is painted while
// the program computes, so a run must come here once a frame.
// clang-format off
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
});
// clang-format on

// Since the browser last had its turn.
QElapsedTimer& sinceYield() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

constexpr qint64 frameMilliseconds = 16;

void yieldToBrowser() {
    waitForAnimationFrame();
    sinceYield().restart();
}

} // namespace

std::unique_ptr<AudioBackend> makeAudio() {
    return std::make_unique<SilentAudio>();
}

void handleEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A run that pumps after every step of a calculation still lets the page show itself and
    // take clicks once a frame, and computes at full speed in between.
    if (sinceYield().elapsed() >= frameMilliseconds)
        yieldToBrowser();
}

void handleEventsUntilShown(QWidget& window) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The page paints its windows at the browser's next frame.
    yieldToBrowser();
    // A repaint that the screen's frame pacer held back at that frame, for coming a little
    // early (the browser's frames are a fraction shorter than the pacer's whole
    // milliseconds), is painted now and shown at the following frame: one step a frame.
    if (auto* screen = qobject_cast<Screen*>(window.window()))
        screen->presentHeldRepaint();
}

void end(AudioBackend& audio) {
    audio.shutDown(std::chrono::milliseconds(0));
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // The page puts its closing page in place of the canvas.
    // clang-format off
    EM_ASM({
        if (typeof enkantanEnded === "function")
            enkantanEnded();
    });
    // clang-format on
    // The program stays asleep here for good: no handler of it runs again, and the page keeps
    // what it shows (leaving the runtime instead would freeze the page on its last picture).
    for (;;)
        emscripten_sleep(1000000);
}

} // namespace runtime
