/*
 * Finds the difference between two outlines in one pass over the newer one. Each window is looked
 * up by key in the older outline: one that is equal there adds only its key to the list, any other
 * gets a WindowChanges, built by comparing its items by key in turn. What has gone is never
 * reported as such; it shows only by its key missing from the lists.
 */
#include "platform/accessibility/OutlineChanges.h"

#include <QHash>

#include <algorithm>

namespace accessible_outline {
namespace {

QStringList keysOf(const std::vector<Item>& items) {
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(items.size()));
    for (const Item& item : items)
        keys << item.key;
    return keys;
}

// The window as the page has it: the one of `before` with the same key and kind, or none.
const Window* earlier(const Outline& before, const Window& window) {
    const auto found = std::find_if(before.windows.begin(), before.windows.end(),
                                    [&](const Window& w) { return w.key == window.key; });
    return found != before.windows.end() && found->kind == window.kind ? &*found : nullptr;
}

WindowChanges changesOf(const Window* was, const Window& window) {
    WindowChanges changes{window, std::nullopt};
    changes.window.items.clear();
    QHash<QString, const Item*> items;
    if (was)
        for (const Item& item : was->items)
            items.insert(item.key, &item);
    for (const Item& item : window.items) {
        const Item* had = items.value(item.key);
        if (!had || *had != item)
            changes.window.items.push_back(item);
    }
    QStringList keys = keysOf(window.items);
    // The lists are compared whole: going from a, b, c to a, c, with both items unchanged, sends
    // no item, only the order a, c.
    if (!was || keys != keysOf(was->items))
        changes.order = std::move(keys);
    return changes;
}

} // namespace

OutlineChanges changesBetween(const Outline& before, const Outline& now) {
    OutlineChanges changes;
    changes.focus = now.focus;
    for (const Window& window : now.windows) {
        changes.windows << window.key;
        const Window* was = earlier(before, window);
        if (!was || *was != window)
            changes.changed.push_back(changesOf(was, window));
    }
    return changes;
}

} // namespace accessible_outline
