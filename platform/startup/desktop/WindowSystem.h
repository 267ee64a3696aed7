#pragma once

#include <QProcessEnvironment>

// The screens stand at their places only where the window system lets a program place its
// windows. A Wayland compositor does not, so on a Wayland session the program asks for Qt's
// X11 platform, through XWayland, when XWayland runs and the user has not chosen a platform
// (with QT_QPA_PLATFORM or -platform).
bool prefersXWayland(const QProcessEnvironment& environment, bool platformChosen);

// Sets QT_QPA_PLATFORM to the X11 platform when the above holds for this process.
void chooseWindowSystem(bool platformChosen);

// Two choices of Qt's made for a program whose runs show a step at every display frame, each
// unless the user made it (by setting its variable):
// - Qt's X11 platform sends what the windows paint to the X server over the connection
//   rather than through shared memory (QT_XCB_NO_MITSHM). Through shared memory, each frame
//   would first wait for the X server to confirm it read the last one: a round trip, and two
//   threads woken. The changed parts of a frame are small enough to send.
// - Qt's own event loop instead of GLib's (QT_NO_GLIB): the program uses nothing that needs
//   GLib's, and Qt's does less at each wake.
void chooseQtForFrameByFrameRuns();
