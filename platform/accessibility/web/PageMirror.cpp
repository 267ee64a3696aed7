#include "platform/accessibility/web/PageMirror.h"

#include "platform/accessibility/AccessibleMirror.h"
#include "platform/accessibility/OutlineChanges.h"
#include "platform/accessibility/OutlineJson.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <iterator>
#include <string>

namespace page_mirror {
namespace {

using namespace accessible_outline;

AccessibleMirror* connected = nullptr;

// Hands the script the change as it is in memory, UTF-16, for the browser's own decoder (made
// once) to read: embind would convert it to UTF-8 first and back in script.
// clang-format off
EM_JS(void, updateScript, (const ushort* json, int length, bool windowsChanged), {
    if (!Module["mirrorDecoder"])
        Module["mirrorDecoder"] = new TextDecoder("utf-16le");
    const decoder = Module["mirrorDecoder"];
    const start = json >> 1;
    enkantanMirror.updateAfterFrame(decoder.decode(HEAPU16.subarray(start, start + length)),
                                    windowsChanged);
});
// clang-format on

// Whether a window came or went, or changed places with another.
bool windowsChanged(const Outline& before, const OutlineChanges& changes) {
    if (std::ssize(before.windows) != changes.windows.size())
        return true;
    for (qsizetype i = 0; i < changes.windows.size(); ++i)
        if (before.windows[std::size_t(i)].key != changes.windows[i])
            return true;
    return false;
}

emscripten::val script() {
    return emscripten::val::global("enkantanMirror");
}

QString keyFrom(unsigned key) {
    return QString::number(key);
}

} // namespace

// What the page's user did, from the script's event handlers, each naming a control by its key
// (a number). Each only posts its request (see AccessibleMirror), so none runs any of the
// program's handlers from here. Plain exports, not embind functions: while the program waits
// in a dialog or between the frames of a run, embind would hand the script a promise for the
// end of that wait and take over its handlers.
extern "C" {

EMSCRIPTEN_KEEPALIVE void enkantan_mirror_press(unsigned key) {
    if (connected)
        connected->press(keyFrom(key));
}

EMSCRIPTEN_KEEPALIVE void enkantan_mirror_focus(unsigned key) {
    if (connected)
        connected->focus(keyFrom(key));
}

// The field's text changed: it is read from the page at once, as the user typed it.
EMSCRIPTEN_KEEPALIVE void enkantan_mirror_edited(unsigned key) {
    const emscripten::val page = script();
    if (connected && !page.isUndefined())
        connected->edit(keyFrom(key),
                        QString::fromStdString(page.call<std::string>("fieldText", key)));
}

// `character`: 13 for Return, 27 for Escape, 'A' to 'Z' for a letter.
EMSCRIPTEN_KEEPALIVE void enkantan_mirror_key(unsigned key, int character) {
    if (!connected)
        return;
    if (character == 13)
        connected->sendKey(keyFrom(key), Qt::Key_Return);
    else if (character == 27)
        connected->sendKey(keyFrom(key), Qt::Key_Escape);
    else if (character >= 'A' && character <= 'Z')
        connected->sendKey(keyFrom(key), Qt::Key_A + (character - 'A'));
}

} // extern "C"

void connect(AccessibleMirror& mirror) {
    connected = &mirror;
    emscripten::val page = script();
    if (page.isUndefined())
        return;
    emscripten::val program = emscripten::val::object();
    program.set("press", emscripten::val::module_property("_enkantan_mirror_press"));
    program.set("focus", emscripten::val::module_property("_enkantan_mirror_focus"));
    program.set("edited", emscripten::val::module_property("_enkantan_mirror_edited"));
    program.set("key", emscripten::val::module_property("_enkantan_mirror_key"));
    page.call<void>("attach", program);
}

void show(const Outline& before, const Outline& now, const QStringList& news) {
    emscripten::val page = script();
    if (page.isUndefined())
        return;
    const OutlineChanges changes = changesBetween(before, now);
    const QString json = toJson(changes, news);
    updateScript(json.utf16(), int(json.size()), windowsChanged(before, changes));
}

} // namespace page_mirror
