#pragma once

class QAccessibleEvent;

// Where the accessibility events that pass the program's filter (Accessibility.h) go, to be
// heard by screen readers: on the desktop Qt's own bridge to the accessibility bus; in a
// browser page, which Qt gives no bridge, a mirror of the accessible tree in the page's
// document. Implemented once for the desktop (desktop/ beside this header) and once for a
// page (web/).
namespace accessibility_bridge {

// Once the filter is in place; again on later installs, which it then ignores.
void start();
void notify(QAccessibleEvent* event);
// A change that the filter holds back while a calculation runs (a count), to be announced when
// it ends. Qt's bridge hears of it then; a page's mirror shows it meanwhile, unannounced.
void heldBack(QAccessibleEvent* event);

} // namespace accessibility_bridge
