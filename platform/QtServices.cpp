#include "platform/QtServices.h"

#include "platform/Screen.h"
#include "platform/SdlAudio.h"
#include "platform/SilentAudio.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

QtServices::QtServices(Sound sound)
    : sound_(sound),
      audio_(sound == Sound::On ? std::unique_ptr<AudioBackend>(std::make_unique<SdlAudio>())
                                : std::make_unique<SilentAudio>()),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {}

int QtServices::msgBox(QWidget& owner, const QString& text, const QString& title) {
    QMessageBox box(&owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? msgBoxYes : msgBoxNo;
}

QString QtServices::inputBox(QWidget& owner, const QString& prompt, const QString& title,
                             const QString& defaultText) {
    QInputDialog dialog(&owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Long prompts wrap, as in a classic input box, instead of widening the dialog.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(360);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtServices::beep() {
    if (sound_ == Sound::On)
        QApplication::beep();
}

void QtServices::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtServices::doEventsUntilShown(QWidget& window) {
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

double QtServices::timer() {
    // Seconds since midnight, so 00:01:30.500 gives 90.5; the value drops back to 0 at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtServices::randomize(double seed) {
    random_.reseed(seed);
}

double QtServices::rnd() {
    return random_.next();
}

void QtServices::end() {
    // The end may come from inside a run's event pump or a dialog, where returning to the
    // main loop would let the run go on: silence the sound, close the device and end the
    // process here. A load that outlasts the patience is left to the process's end.
    audio_->shutDown(std::chrono::milliseconds(500));
    std::fflush(nullptr);
    ::_exit(0);
}
