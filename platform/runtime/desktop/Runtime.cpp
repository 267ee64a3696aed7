#include "platform/runtime/Runtime.h"

#include "platform/screens/Screen.h"
#include "platform/sound/desktop/EspeakVoice.h"
#include "platform/sound/desktop/SdlAudio.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace runtime {

std::unique_ptr<AudioBackend> makeAudio() {
    return std::make_unique<SdlAudio>();
}

std::unique_ptr<Voice> makeVoice() {
    return std::make_unique<EspeakVoice>();
}

void handleEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void handleEventsUntilShown(QWidget& window) {
    auto* screen = qobject_cast<Screen*>(window.window());
    // Asleep until the next frame is due, then the step's repaint goes through as the events
    // are handled: one wake a frame, where waiting in the event loop would wake it several
    // times. A click meanwhile is handled then too.
    if (screen) {
        const auto wait = screen->timeToFrame();
        if (wait.count() > 0)
            QThread::usleep(static_cast<unsigned long>(wait.count()));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (screen)
        screen->presentHeldRepaint(); // one held before this step, if any
}

int runModal(QDialog& dialog) {
    return dialog.exec();
}

void beep() {
    QApplication::beep();
}

std::optional<QString> askEntryOutsideQt(const QString&, const QString&, const QString&) {
    return std::nullopt; // the desktop's dialogs are Qt's
}

void end(AudioBackend& audio) {
    // The end may come from inside a run's event pump or a dialog, where returning to the
    // main loop would let the run go on: silence the sound, close the device and end the
    // process here. A load that outlasts the patience is left to the process's end.
    audio.shutDown(std::chrono::milliseconds(500));
    std::fflush(nullptr);
    ::_exit(0);
}

} // namespace runtime
