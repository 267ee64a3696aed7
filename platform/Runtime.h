#pragma once

#include <memory>

class AudioBackend;
class QWidget;

// What the running program asks of the place it runs in. Implemented once for the desktop
// (platform/desktop) and once for a browser page (platform/web); the build takes one.
namespace runtime {

// The sound system that plays: the audio device on the desktop, the browser's audio in a page.
std::unique_ptr<AudioBackend> makeAudio();

// One pass of the event pump: clicks and painting that wait are handled, then it returns.
void handleEvents();
// The same, after idling until what `window` has drawn can be shown: at most one display
// frame. For runs that show every step as a frame.
void handleEventsUntilShown(QWidget& window);

// Ends the program at once, from wherever it is (a handler, a run's pump): the sound stops
// and no handler runs after it.
[[noreturn]] void end(AudioBackend& audio);

} // namespace runtime
