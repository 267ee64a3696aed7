/*
 * Checks what changesBetween() tells a page that knows one outline and has to show the next. A
 * single test runs a table of cases, each with the windows before, the windows now and the changes
 * expected. The helpers build windows and items by hand, without widgets, so that keys and texts
 * are fixed. The list of window keys and the focus are expected in full every time, the changes
 * only for windows that differ.
 */
#include "platform/accessibility/OutlineChanges.h"

#include <gtest/gtest.h>

namespace {

using namespace accessible_outline;

Item button(const char* key, const char* caption, bool enabled = true) {
    Item item;
    item.kind = ItemKind::Button;
    item.key = QString::fromLatin1(key);
    item.text = QString::fromUtf8(caption);
    item.enabled = enabled;
    return item;
}

Item text(const char* key, const char* words) {
    Item item;
    item.kind = ItemKind::Text;
    item.key = QString::fromLatin1(key);
    item.text = QString::fromUtf8(words);
    return item;
}

// All windows get the same title, so the cases differ only in kind, key, items and blocking.
Window window(WindowKind kind, const char* key, std::vector<Item> items, bool blocked = false) {
    Window w;
    w.kind = kind;
    w.key = QString::fromLatin1(key);
    w.title = QStringLiteral("モンテカルロ法");
    w.blocked = blocked;
    w.items = std::move(items);
    return w;
}

// Screens have the key 1 and dialogs 2. Equal keys before and now are what make two descriptions
// the same window.
Window screen(std::vector<Item> items, bool blocked = false) {
    return window(WindowKind::Screen, "1", std::move(items), blocked);
}

Window dialog(std::vector<Item> items) {
    return window(WindowKind::Dialog, "2", std::move(items));
}

// A window as it is told: its fields, the given items and, if given, the order of them all.
WindowChanges told(Window w, std::vector<Item> items, std::optional<QStringList> order) {
    // Replaces the items w came with, so told(screen({}), ...) and told(screen(items), ...) differ
    // in nothing but their wording. An order of nullopt means that the items stay in the order
    // they had.
    w.items = std::move(items);
    return {std::move(w), std::move(order)};
}

TEST(OutlineChangesTest, APageIsToldOnlyTheWindowsAndItemsThatChanged) {
    const Item stop = button("10", "中止", false);
    const Item run = button("11", "実験");
    const Item hint = text("12", "［中止］をクリックすると止まります．．．");
    const Item count = text("13", "打った点の総数＝ 100");
    const std::vector<Item> items{stop, run, count};
    const QStringList keys{"10", "11", "13"};
    // Has the key of stop and differs only in being enabled.
    const Item running = button("10", "中止", true);

    struct Case {
        const char* what;
        std::vector<Window> before;
        std::vector<Window> now;
        std::vector<WindowChanges> changed;
    };
    // In the case of the item gone, 10, 11, 13 becomes 10, 13: no item is told, and the page
    // learns of the loss from 11 missing in the order. A window that is gone likewise has no entry
    // of its own and is only missing from the window keys.
    const Case cases[] = {
        {"at first, everything", {}, {screen(items)}, {told(screen(items), items, keys)}},
        {"nothing", {screen(items)}, {screen(items)}, {}},
        {"a button enabled: that button",
         {screen(items)},
         {screen({running, run, count})},
         {told(screen({}), {running}, std::nullopt)}},
        {"a text put between two items: it, and the new order",
         {screen(items)},
         {screen({stop, run, hint, count})},
         {told(screen({}), {hint}, QStringList{"10", "11", "12", "13"})}},
        {"an item gone: the order without it",
         {screen(items)},
         {screen({stop, count})},
         {told(screen({}), {}, QStringList{"10", "13"})}},
        {"items in another order: that order",
         {screen(items)},
         {screen({run, stop, count})},
         {told(screen({}), {}, QStringList{"11", "10", "13"})}},
        {"an item of another kind under the same key: that item",
         {screen(items)},
         {screen({stop, run, button("13", "打った点の総数＝ 100")})},
         {told(screen({}), {button("13", "打った点の総数＝ 100")}, std::nullopt)}},
        {"a dialog over the screen: the blocked screen without its items, the whole dialog",
         {screen(items)},
         {screen(items, true), dialog({run})},
         {told(screen({}, true), {}, std::nullopt), told(dialog({}), {run}, QStringList{"11"})}},
        {"the dialog gone: the screen no longer blocked",
         {screen(items, true), dialog({run})},
         {screen(items)},
         {told(screen({}), {}, std::nullopt)}},
        {"a window of another kind under the same key: a new window",
         {screen(items)},
         {window(WindowKind::Alert, "1", items)},
         {told(window(WindowKind::Alert, "1", {}), items, keys)}},
    };
    for (const Case& c : cases) {
        Outline before;
        before.windows = c.before;
        Outline now;
        now.windows = c.now;
        // Set only in the outline now, so it has to be passed on in every case, even where nothing
        // else changed or item 11 is gone.
        now.focus = QStringLiteral("11");
        const OutlineChanges changes = changesBetween(before, now);
        // The expected keys are those of all windows now, in their order, whether they changed or
        // not.
        QStringList windows;
        for (const Window& w : c.now)
            windows << w.key;
        EXPECT_EQ(changes.windows, windows) << c.what;
        EXPECT_EQ(changes.focus, now.focus) << c.what;
        EXPECT_EQ(changes.changed, c.changed) << c.what;
    }
}

} // namespace
