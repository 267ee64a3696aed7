#pragma once

#include <QString>

#include <memory>
#include <optional>

class AudioBackend;
class Voice;
class QDialog;
class QWidget;

// What the running program asks of the place it runs in. Implemented once for the desktop
// (desktop/ beside this header) and once for a browser page (web/); the build takes one.
namespace runtime {

// The sound system that plays: the audio device on the desktop, the browser's audio in a page.
std::unique_ptr<AudioBackend> makeAudio();
// The voice that reads the reading view aloud on the desktop; nothing in a page, whose own view
// reads aloud through the browser.
std::unique_ptr<Voice> makeVoice();

// One pass of the event pump: clicks and painting that wait are handled, then it returns.
void handleEvents();
// The same, after idling until what `window` has drawn can be shown: at most one display
// frame. For runs that show every step as a frame.
void handleEventsUntilShown(QWidget& window);

// Shows a modal dialog and waits until it is answered, as QDialog::exec() does; its result.
int runModal(QDialog& dialog);

// The system's short warning sound.
void beep();

// An entry asked for by the place the program runs in instead of a Qt dialog: a page on a
// touch screen asks in the browser's own field, which brings up the on-screen keyboard.
// Nothing when a Qt dialog is to ask; otherwise the text typed, "" for Cancel.
std::optional<QString> askEntryOutsideQt(const QString& prompt, const QString& title,
                                         const QString& defaultText);

// Ends the program at once, from wherever it is (a handler, a run's pump): the sound stops
// and no handler runs after it.
[[noreturn]] void end(AudioBackend& audio);

} // namespace runtime
