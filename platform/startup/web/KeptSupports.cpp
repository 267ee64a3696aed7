/*
 * Keeps the support settings in the browser's local storage, each as a name under its own key, so
 * that they outlast the page. Without storage, loading gives the defaults and saving does nothing.
 */
#include "platform/startup/KeptSupports.h"

#include <emscripten/val.h>

namespace kept_supports {
namespace {

// The browser's storage for this site; undefined where the browser refuses it.
emscripten::val storage() {
    const emscripten::val window = emscripten::val::global("window");
    return window["localStorage"];
}

QString item(const char* key) {
    const emscripten::val store = storage();
    if (store.isUndefined() || store.isNull())
        return {};
    // For a key never written, getItem gives null rather than a string; that becomes a null
    // QString here.
    const emscripten::val value = store.call<emscripten::val>("getItem", std::string(key));
    return value.isString() ? QString::fromStdString(value.as<std::string>()) : QString();
}

void setItem(const char* key, const QString& value) {
    const emscripten::val store = storage();
    if (!store.isUndefined() && !store.isNull())
        store.call<void>("setItem", std::string(key), value.toStdString());
}

} // namespace

SupportSettings load() {
    SupportSettings kept;
    // Each setting falls back by itself: a name not recognised for the theme gives Standard and
    // leaves the colours and the font as they were kept.
    kept.theme = support_names::themeNamed(item("enkantan.theme")).value_or(Theme::Standard);
    kept.universalColours =
        support_names::universalColoursNamed(item("enkantan.colours")).value_or(false);
    kept.udFace = support_names::udFaceNamed(item("enkantan.font")).value_or(false);
    return kept;
}

void save(const SupportSettings& kept) {
    setItem("enkantan.theme", support_names::themeName(kept.theme));
    setItem("enkantan.colours", support_names::universalColoursName(kept.universalColours));
    setItem("enkantan.font", support_names::udFaceName(kept.udFace));
}

} // namespace kept_supports
