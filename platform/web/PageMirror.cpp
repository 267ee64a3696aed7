#include "platform/web/PageMirror.h"

#include "platform/AccessibleMirror.h"
#include "platform/OutlineChanges.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace page_mirror {
namespace {

using namespace accessible_outline;

AccessibleMirror* connected = nullptr;

QString kindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Button:
        return QStringLiteral("button");
    case ItemKind::Text:
        return QStringLiteral("text");
    case ItemKind::Picture:
        return QStringLiteral("picture");
    case ItemKind::Field:
        return QStringLiteral("field");
    }
    return {};
}

QString kindName(WindowKind kind) {
    switch (kind) {
    case WindowKind::Screen:
        return QStringLiteral("screen");
    case WindowKind::Dialog:
        return QStringLiteral("dialog");
    case WindowKind::Alert:
        return QStringLiteral("alert");
    }
    return {};
}

// Only the fields the script uses for the item's kind: each costs time to write out and to
// read back, in the frame that shows the change.
QJsonObject toJson(const Item& item) {
    QJsonObject json{{QStringLiteral("kind"), kindName(item.kind)},
                     {QStringLiteral("key"), item.key}};
    if (item.kind != ItemKind::Picture)
        json.insert(QStringLiteral("text"), item.text);
    if (item.kind == ItemKind::Picture || item.kind == ItemKind::Field)
        json.insert(QStringLiteral("name"), item.name);
    if (item.kind == ItemKind::Field)
        json.insert(QStringLiteral("labelledBy"), item.labelledBy);
    if (item.kind == ItemKind::Button || item.kind == ItemKind::Field)
        json.insert(QStringLiteral("enabled"), item.enabled);
    return json;
}

QJsonObject toJson(const WindowChanges& changes) {
    const Window& window = changes.window;
    QJsonArray items;
    for (const Item& item : window.items)
        items.append(toJson(item));
    QJsonObject json{{QStringLiteral("kind"), kindName(window.kind)},
                     {QStringLiteral("key"), window.key},
                     {QStringLiteral("title"), window.title},
                     {QStringLiteral("describedBy"), window.describedBy},
                     {QStringLiteral("blocked"), window.blocked},
                     {QStringLiteral("items"), items}};
    if (changes.order)
        json.insert(QStringLiteral("order"), QJsonArray::fromStringList(*changes.order));
    return json;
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
    QJsonArray changed;
    for (const WindowChanges& window : changes.changed)
        changed.append(toJson(window));
    const QJsonObject shown{
        {QStringLiteral("windows"), QJsonArray::fromStringList(changes.windows)},
        {QStringLiteral("changed"), changed},
        {QStringLiteral("focus"), changes.focus},
        {QStringLiteral("news"), QJsonArray::fromStringList(news)}};
    page.call<void>("update", QJsonDocument(shown).toJson(QJsonDocument::Compact).toStdString());
}

} // namespace page_mirror
