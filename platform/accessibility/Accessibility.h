#pragma once

#include <QAccessible>

// What screen readers see of the program, through the platform's accessibility bridge (AT-SPI
// on Linux, a mirror in the document of a browser page; see AccessibilityBridge.h): screens as
// windows named by their captions, picture surfaces as text that can be read line by line,
// formula pictures by the formula they show. Changes of labels and descriptions during a
// calculation are held back and announced once when it ends, so that a run of ten thousand
// steps does not flood the screen reader.
namespace accessibility {

// Installs the interfaces and the event filter; call once, after the application object
// exists. Events that pass the filter go to `sink` when one is given (tests), and those it
// holds back to `heldSink` if one is given too; else both to the platform's bridge.
void install(QAccessible::UpdateHandler sink = nullptr,
             QAccessible::UpdateHandler heldSink = nullptr);

} // namespace accessibility
