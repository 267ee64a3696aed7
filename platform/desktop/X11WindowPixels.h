#pragma once

#include "platform/WindowPixels.h"

#include <memory>

class QWindow;

namespace x11 {

// The pixels of a window of Qt's X11 platform, put with PutImage and PolyPoint requests over
// Qt's own connection to the X server, which draws them as the window's contents (in the order of
// the connection's requests, Qt's among them). For a window of 32-bit true-colour pixels in
// this computer's byte order, as the program's windows are; nothing for any other.
std::unique_ptr<WindowPixels> windowPixels(QWindow& window);

} // namespace x11
