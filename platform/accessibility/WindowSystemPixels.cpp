/*
 * Maps rectangles from logical to native pixels. mappingFor() gathers the scale and the two
 * corners, and toNative() applies them, first to the window's corner, then to distances from it. A
 * default mapping, scale 1 and both corners zero, changes nothing.
 */
#include "platform/accessibility/WindowSystemPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace window_system_pixels {

QRect WindowMapping::toNative(const QRect& logical) const {
    if (!logical.isValid())
        return logical;
    // QPoint * qreal rounds each coordinate half away from zero, as Qt does for a window.
    const QPoint window = screenTopLeft + (windowTopLeft - screenTopLeft) * scale;
    const QPoint topLeft = window + (logical.topLeft() - windowTopLeft) * scale;
    // The far edge is rounded, not the size, so touching rectangles still touch: at scale 1.5,
    // left 1 and width 3 run from 2 to 6, 4 wide rather than 5.
    const QPoint end =
        window +
        (logical.topLeft() + QPoint(logical.width(), logical.height()) - windowTopLeft) * scale;
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

WindowMapping mappingFor(const QWidget& widget) {
    const QWidget* top = widget.window();
    const QWindow* handle = top->windowHandle();
    const QScreen* screen = handle ? handle->screen() : top->screen();
    if (!screen || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    return {handle ? handle->devicePixelRatio() : screen->devicePixelRatio(),
            screen->geometry().topLeft(), top->mapToGlobal(QPoint(0, 0))};
}

} // namespace window_system_pixels
