#include "platform/accessibility/AccessibilityBridge.h"

#include <QAccessible>

namespace accessibility_bridge {

void start() {}

void notify(QAccessibleEvent* event) {
    // Qt hands an event to the platform's bridge only when no handler is installed: the
    // program's filter steps aside for it.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

void heldBack(QAccessibleEvent*) {}

} // namespace accessibility_bridge
