#include "platform/accessibility/AccessibilityBridge.h"

#include "platform/accessibility/AccessibleMirror.h"
#include "platform/accessibility/web/PageMirror.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/val.h>

namespace accessibility_bridge {
namespace {

AccessibleMirror& mirror() {
    static AccessibleMirror shown(&page_mirror::show);
    return shown;
}

// What accessibility costs the page, in milliseconds: every event Qt hands to the program's
// filter, with what the mirror does with those that pass, and the mirror's showing of them.
// Timed only once a measurement has asked for the cost: two reads of the clock an event, tens
// of thousands in a run, are a part of what a slow processor's frame can spare.
double handlingMilliseconds = 0;
bool timing = false;
QAccessible::UpdateHandler filter = nullptr;

void timedUpdate(QAccessibleEvent* event) {
    if (!timing) {
        filter(event);
        return;
    }
    const double start = emscripten_get_now();
    filter(event);
    handlingMilliseconds += emscripten_get_now() - start;
}

// The clock is one of the page's functions. Chromium calls such an import through a slow, general
// path at first and makes it a fast one of its own at its thousandth call, taking half a
// millisecond there and then. Timing every event, which calls it that often only in a run,
// would have that happen in one of a run's first frames: it is called that often here instead,
// as the program starts.
void readyClock() {
    for (int i = 0; i < 2000; ++i)
        emscripten_get_now();
}

double milliseconds(std::chrono::nanoseconds time) {
    return double(time.count()) / 1e6;
}

} // namespace

// Plain exports, not embind functions, so that they answer with a number during a run too.
// In all, and of that the describing of the windows for the mirror. The first ask starts the
// timing of the events.
extern "C" EMSCRIPTEN_KEEPALIVE double enkantan_accessibility_cost() {
    timing = true;
    return handlingMilliseconds + milliseconds(mirror().showing());
}

extern "C" EMSCRIPTEN_KEEPALIVE double enkantan_accessibility_describing() {
    return milliseconds(mirror().describing());
}

void start() {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(&timedUpdate);
    if (installed != &timedUpdate)
        filter = installed;
    static const bool started = [] {
        // Qt hands events to the program's filter only while accessibility is on, which on
        // the desktop a screen reader's bridge asks for. A page has no such bridge, and a
        // screen reader may start reading it at any time: it is on from the start.
        if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
            if (QPlatformAccessibility* platform = integration->accessibility())
                platform->setActive(true);
        readyClock();
        page_mirror::connect(mirror());
        // For measuring (benchmarks/web_mirror_cost.mjs).
        emscripten::val window = emscripten::val::global("window");
        window.set("enkantanAccessibilityCost",
                   emscripten::val::module_property("_enkantan_accessibility_cost"));
        window.set("enkantanAccessibilityDescribing",
                   emscripten::val::module_property("_enkantan_accessibility_describing"));
        return true;
    }();
    (void)started;
}

void notify(QAccessibleEvent* event) {
    mirror().notify(event);
}

void heldBack(QAccessibleEvent* event) {
    mirror().notifyHeld(event);
}

} // namespace accessibility_bridge
