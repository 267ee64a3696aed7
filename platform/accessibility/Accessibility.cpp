#include "platform/accessibility/Accessibility.h"

#include "platform/accessibility/AccessibilityBridge.h"
#include "platform/accessibility/NativeGeometryInterface.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/PictureSurface.h"
#include "platform/screens/Screen.h"

#include <QAccessibleWidget>

#include <utility>

namespace accessibility {
namespace {

QAccessible::UpdateHandler sink = nullptr;
QAccessible::UpdateHandler heldSink = nullptr;

// A surface reads as static text: its printed lines, one per line, and its description.
class SurfaceInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SurfaceInterface(PictureSurface* surface)
        : QAccessibleWidget(surface, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return all();
        return QAccessibleWidget::text(kind);
    }

    // The text interface: read-only, no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString all() const { return static_cast<PictureSurface*>(widget())->printedText(); }
};

// The program's own interfaces; nullptr leaves the object to Qt's.
QAccessibleInterface* ownInterface(QObject* object) {
    if (auto* surface = qobject_cast<PictureSurface*>(object))
        return new SurfaceInterface(surface);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* screen = qobject_cast<Screen*>(object))
        return new QAccessibleWidget(screen, QAccessible::Window);
    return nullptr;
}

// The widget whose interface in logical pixels is being made, while it is.
QObject* makingLogical = nullptr;

// Every widget is shown to screen readers through an interface that gives its places in the
// window system's pixels, over the interface in logical pixels that Qt or the program makes
// for it. Qt's own interfaces cannot be made directly: they come from asking Qt once more for
// the widget's interface, in which ask this factory gives only the program's own. That ask
// caches the logical interface for the widget; Qt then caches the one returned here as well,
// and hands out the later of the two for the widget from then on (see ownership in
// NativeGeometryInterface.h).
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || object == makingLogical)
        return ownInterface(object);
    QObject* const outer = std::exchange(makingLogical, object);
    QAccessibleInterface* logical = QAccessible::queryAccessibleInterface(object);
    makingLogical = outer;
    return logical ? new NativeGeometryInterface(widget, logical) : nullptr;
}

void forward(QAccessibleEvent* event) {
    if (sink)
        sink(event);
    else
        accessibility_bridge::notify(event);
}

void holdBack(QAccessibleEvent* event) {
    if (!sink)
        accessibility_bridge::heldBack(event);
    else if (heldSink)
        heldSink(event);
}

void filter(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) {
        auto* widget = qobject_cast<QWidget*>(event->object());
        auto* screen = widget ? qobject_cast<Screen*>(widget->window()) : nullptr;
        if (screen && widget != screen && screen->mousePointer() == 13) {
            screen->holdAccessibilityChange(widget, type);
            holdBack(event);
            return;
        }
    }
    forward(event);
}

} // namespace

void install(QAccessible::UpdateHandler eventSink, QAccessible::UpdateHandler heldEventSink) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)factoryInstalled;
    sink = eventSink;
    heldSink = heldEventSink;
    QAccessible::installUpdateHandler(&filter);
    accessibility_bridge::start();
}

} // namespace accessibility
