#include "platform/runtime/QtServices.h"

#include "platform/runtime/Runtime.h"
#include "platform/sound/SilentAudio.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Asks with `dialog` over `owner`'s window until it is answered; its result. The dialog is
// modal to that window only: the screen waits behind it, and the windows beside the screens (the
// reading view, which reads the question aloud, and the panel that opens it) stay usable.
// Closed, the owner's window is the active one again, as a window manager makes it on the
// desktop. A browser page has none, and the keyboard would otherwise reach no window until the
// pupil clicks one.
int ask(QDialog& dialog, QWidget& owner) {
    dialog.setWindowModality(Qt::WindowModal);
    const int answer = runtime::runModal(dialog);
    QWidget* window = owner.window();
    if (window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    return answer;
}

} // namespace

QtServices::QtServices(Sound sound)
    : sound_(sound),
      audio_(sound == Sound::On ? runtime::makeAudio() : std::make_unique<SilentAudio>()),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {}

int QtServices::msgBox(QWidget& owner, const QString& text, const QString& title) {
    QMessageBox box(&owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const int answer = ask(box, owner);
    return answer == QMessageBox::Yes ? msgBoxYes : msgBoxNo;
}

QString QtServices::inputBox(QWidget& owner, const QString& prompt, const QString& title,
                             const QString& defaultText) {
    if (std::optional<QString> answer = runtime::askEntryOutsideQt(prompt, title, defaultText))
        return *answer;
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
    const int answer = ask(dialog, owner);
    return answer == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtServices::beep() {
    if (sound_ == Sound::On)
        runtime::beep();
}

void QtServices::doEvents() {
    runtime::handleEvents();
}

void QtServices::doEventsUntilShown(QWidget& window) {
    runtime::handleEventsUntilShown(window);
}

double QtServices::timer() {
    return static_cast<double>(clock_.milliseconds()) / 1000.0;
}

void QtServices::randomize(double seed) {
    random_.reseed(seed);
}

double QtServices::rnd() {
    return random_.next();
}

void QtServices::end() {
    runtime::end(*audio_);
}
