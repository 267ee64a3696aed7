/*
 * Joins the page's panel script and the program in both directions. The program hands the script
 * its settings and two exported functions; when the script calls one, the work is queued, and the
 * handler stored here runs later from the event loop. Where the page has no such script, calls to
 * it are left out and the panel takes no room.
 */
#include "platform/startup/web/PagePanel.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace page_panel {
namespace {

std::function<void(const SupportSettings&)>& chosenHandler() {
    static std::function<void(const SupportSettings&)> handler;
    return handler;
}

std::function<void()>& roomHandler() {
    static std::function<void()> handler;
    return handler;
}

emscripten::val script() {
    return emscripten::val::global("enkantanSupport");
}

// Runs `work` from the program's event loop: the page's handler may come while the program
// waits between the frames of a run or in a dialog, where nothing of the program may run.
void post(std::function<void()> work) {
    // Queued even though the caller may be on the same thread: a direct call would run the work
    // inside the script's call.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace

// From the script's handlers. Plain exports, as the mirror's (see PageMirror.cpp).
extern "C" {

EMSCRIPTEN_KEEPALIVE void enkantan_support_chosen(int theme, int universalColours, int udFace) {
    // The number comes from the script, so it is checked before it is cast to a Theme; one out of
    // range drops the whole choice.
    if (theme < 0 || theme >= support_names::themeNames().size())
        return;
    const SupportSettings chosen{static_cast<Theme>(theme), universalColours != 0, udFace != 0};
    // The choice is captured by value, as this function has returned by the time the work runs.
    post([chosen] {
        if (chosenHandler())
            chosenHandler()(chosen);
    });
}

EMSCRIPTEN_KEEPALIVE void enkantan_support_resized() {
    post([] {
        if (roomHandler())
            roomHandler()();
    });
}

} // extern "C"

void offer(const SupportSettings& settings, std::function<void(const SupportSettings&)> chosen) {
    // Stored before the script is attached, so that a choice finds its handler from the first.
    chosenHandler() = std::move(chosen);
    emscripten::val page = script();
    if (page.isUndefined())
        return;
    emscripten::val program = emscripten::val::object();
    // Emscripten puts an underscore before the name of a C export.
    program.set("chosen", emscripten::val::module_property("_enkantan_support_chosen"));
    program.set("resized", emscripten::val::module_property("_enkantan_support_resized"));
    emscripten::val shown = emscripten::val::object();
    shown.set("theme", static_cast<int>(settings.theme));
    shown.set("universalColours", settings.universalColours);
    shown.set("udFace", settings.udFace);
    page.call<void>("attach", program, shown);
}

QSizeF room() {
    const emscripten::val page = script();
    // With no size to take off, besidePanel leaves the whole area to the window.
    if (page.isUndefined())
        return QSizeF(0, 0);
    const emscripten::val taken = page.call<emscripten::val>("room");
    return {taken["width"].as<double>(), taken["height"].as<double>()};
}

void standAt(page_fit::PanelSide side) {
    emscripten::val page = script();
    if (!page.isUndefined())
        page.call<void>("standAt",
                        std::string(side == page_fit::PanelSide::Right ? "right" : "bottom"));
}

// There is one handler: a second call replaces the first.
void onRoomChange(std::function<void()> changed) {
    roomHandler() = std::move(changed);
}

} // namespace page_panel
