#include "platform/runtime/Runtime.h"

#include "platform/screens/Screen.h"
#include "platform/sound/Voice.h"
#include "platform/sound/web/WebAudio.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <string>

namespace runtime {
namespace {

// Gives the browser its turn until its next animation frame: it handles input, Qt draws the
// windows into the page's canvas, the page is shown. Nothing of the page is painted while
// the program computes, so a run must come here once a frame.
// clang-format off
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
});

// Whether entries are asked in the page's own field: on a touch screen, where only a field of
// the browser brings up the on-screen keyboard.
EM_JS(bool, entryInPage, (), {
    return typeof EnkantanEntry !== "undefined" && EnkantanEntry.wanted();
});

// The page's entry dialog: waits, as a dialog does, for OK (the text) or Cancel ("").
EM_ASYNC_JS(char*, askEntryInPageJs, (const char* title, const char* prompt, const char* text), {
    const answer = await EnkantanEntry.ask(UTF8ToString(title), UTF8ToString(prompt),
                                           UTF8ToString(text));
    return allocateUTF8(answer === null ? "" : answer);
});
// clang-format on

std::string askEntryInPage(const std::string& title, const std::string& prompt,
                           const std::string& text) {
    char* answer = askEntryInPageJs(title.c_str(), prompt.c_str(), text.c_str());
    std::string copy(answer);
    std::free(answer);
    return copy;
}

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
    return std::make_unique<WebAudio>();
}

std::unique_ptr<Voice> makeVoice() {
    return nullptr; // the page's reading view speaks through the browser itself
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

int runModal(QDialog& dialog) {
    const int result = dialog.exec();
    // Qt's event dispatcher in a page ends a dialog's loop by marking itself interrupted, and
    // the mark is taken by the next dispatch, whoever asks for it. A dialog closed by an event
    // that its own loop delivered (a press or a key from the page's copy of the windows) has
    // passed that loop's check by then: the mark outlives the loop, and the dispatch that the
    // close asked for, to deliver what it posted (the copy's news of the close among them),
    // takes it and returns at once, with nothing else to wake it. Marked again and taken here,
    // it leaves a dispatch that delivers them.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->interrupt();
        dispatcher->processEvents(QEventLoop::AllEvents);
    }
    return result;
}

void beep() {
    // A page has no system sound: the page's audio bus plays a short tone of its own.
    const emscripten::val bus = emscripten::val::global("EnkantanAudio");
    if (!bus.isUndefined())
        bus.call<void>("beep");
}

std::optional<QString> askEntryOutsideQt(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    if (!entryInPage())
        return std::nullopt;
    const std::string answer =
        askEntryInPage(title.toStdString(), prompt.toStdString(), defaultText.toStdString());
    return QString::fromStdString(answer);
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
