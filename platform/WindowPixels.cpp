/*
 * Tests a control's rectangle against shown widgets stacked above it, level by level up to its
 * window.
 */
#include "platform/WindowPixels.h"

#include <QWidget>

bool standsUncovered(const QWidget& control) {
    const auto shownControl = [](const QObject* object) {
        if (!object->isWidgetType())
            return static_cast<const QWidget*>(nullptr);
        const auto* widget = static_cast<const QWidget*>(object);
        return widget->isVisible() && !widget->isWindow() ? widget : nullptr;
    };
    // Any shown child counts, wherever it lies and however small.
    for (const QObject* child : control.children())
        if (shownControl(child))
            return false;
    QRect area = control.rect();
    for (const QWidget* level = &control; !level->isWindow(); level = level->parentWidget()) {
        // Now in the parent's coordinates, like the siblings' geometry: a control at (5,5) in a
        // container at (20,0) is tested at (5,5), then (25,5).
        area.translate(level->pos());
        const QObjectList& siblings = level->parentWidget()->children();
        // Later siblings are painted over earlier ones.
        for (auto k = siblings.indexOf(level) + 1; k < siblings.size(); ++k)
            if (const QWidget* sibling = shownControl(siblings[k]);
                sibling && sibling->geometry().intersects(area))
                return false;
    }
    return true;
}
