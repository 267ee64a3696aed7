#pragma once

#include "platform/accessibility/AccessibleOutline.h"

#include <QStringList>

#include <optional>
#include <vector>

// What changed from one outline of the shown windows to the next, for a page that keeps the
// earlier one as its elements: it is told only what it has not got, each window and item by its
// key, and keeps the rest as it is.
namespace accessible_outline {

struct WindowChanges {
    // The window's own fields as they are now; of its items, only those that are new or
    // differ in anything.
    Window window;
    // The keys of all its items in reading order, when they are not those it had in that
    // order: an item not among them has gone.
    std::optional<QStringList> order;
    bool operator==(const WindowChanges&) const = default;
};

struct OutlineChanges {
    QStringList windows;                // the keys of all the shown windows, in order
    std::vector<WindowChanges> changed; // the windows that are new or differ in anything
    QString focus;                      // as in the outline
    bool operator==(const OutlineChanges&) const = default;
};

// What a page showing `before` is to be told to show `now`. A window or an item whose kind
// changed is told as a new one.
OutlineChanges changesBetween(const Outline& before, const Outline& now);

} // namespace accessible_outline
