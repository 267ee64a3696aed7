#pragma once

#include <QProcessEnvironment>

// The screens stand at their places only where the window system lets a program place its
// windows. A Wayland compositor does not, so on a Wayland session the program asks for Qt's
// X11 platform, through XWayland, when XWayland runs and the user has not chosen a platform
// (with QT_QPA_PLATFORM or -platform).
bool prefersXWayland(const QProcessEnvironment& environment, bool platformChosen);

// Sets QT_QPA_PLATFORM to the X11 platform when the above holds for this process.
void chooseWindowSystem(bool platformChosen);

// Has Qt's X11 platform send what the windows paint to the X server over the connection
// rather than through shared memory, unless the user chose (with QT_XCB_NO_MITSHM). A run
// repaints a little of its window at every display frame; through shared memory, each frame
// would first wait for the X server to confirm it read the last one (a round trip, and two
// threads woken). The changed parts are small enough to send.
void sendPaintsOverConnection();
