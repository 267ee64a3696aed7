#pragma once

#include "platform/accessibility/OutlineChanges.h"

#include <QString>
#include <QStringList>

namespace accessible_outline {

// What a page is told of a change of the outline, as the JSON text its script reads
// (web/enkantan-mirror.js): {"windows": keys, "changed": windows, "focus": key, "news": texts},
// each changed window with its kind, key, title, describedBy, blocked, items and, when they
// moved, the order of its items; each item with only the fields the script uses for its kind,
// as each costs time to write and to read in the frame that shows the change.
QString toJson(const OutlineChanges& changes, const QStringList& news);

} // namespace accessible_outline
