#include "platform/accessibility/NativeGeometryInterface.h"

#include "platform/accessibility/WindowSystemPixels.h"

#include <QWidget>

NativeGeometryInterface::NativeGeometryInterface(QWidget* widget, QAccessibleInterface* logical)
    : widget_(widget), logical_(logical), logicalId_(QAccessible::uniqueId(logical)) {}

bool NativeGeometryInterface::isValid() const {
    // The cache, when it ends with the application, deletes what it holds in no set order and
    // may ask this interface isValid() (for its debug output) after deleting the other one:
    // whether the other is still there is asked of the cache first.
    return widget_ && QAccessible::accessibleInterface(logicalId_) == logical_ &&
           logical_->isValid();
}

QObject* NativeGeometryInterface::object() const {
    // Asked by the cache while it deletes its entries, maybe after the other interface: from
    // this one's own pointer only.
    return widget_;
}

QWindow* NativeGeometryInterface::window() const {
    return logical_->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
NativeGeometryInterface::relations(QAccessible::Relation match) const {
    auto related = logical_->relations(match);
    for (auto& pair : related)
        pair.first = outward(pair.first);
    return related;
}

QAccessibleInterface* NativeGeometryInterface::focusChild() const {
    return outward(logical_->focusChild());
}

QAccessibleInterface* NativeGeometryInterface::childAt(int x, int y) const {
    // Qt's own search compares a point in logical pixels with the children's places, but the
    // children it gets are interfaces like this one, whose places are in the window system's
    // pixels: search them here, in the pixels of the point. The last child is drawn over the
    // ones before it, so it is asked first.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* candidate = child(i);
        if (candidate && candidate->isValid() && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* NativeGeometryInterface::parent() const {
    return outward(logical_->parent());
}

QAccessibleInterface* NativeGeometryInterface::child(int index) const {
    return outward(logical_->child(index));
}

int NativeGeometryInterface::childCount() const {
    return logical_->childCount();
}

int NativeGeometryInterface::indexOfChild(const QAccessibleInterface* child) const {
    return logical_->indexOfChild(child);
}

QString NativeGeometryInterface::text(QAccessible::Text kind) const {
    return logical_->text(kind);
}

void NativeGeometryInterface::setText(QAccessible::Text kind, const QString& text) {
    logical_->setText(kind, text);
}

QRect NativeGeometryInterface::rect() const {
    if (!widget_)
        return {};
    return window_system_pixels::mappingFor(*widget_).toNative(logical_->rect());
}

QAccessible::Role NativeGeometryInterface::role() const {
    return logical_->role();
}

QAccessible::State NativeGeometryInterface::state() const {
    return logical_->state();
}

QColor NativeGeometryInterface::foregroundColor() const {
    return logical_->foregroundColor();
}

QColor NativeGeometryInterface::backgroundColor() const {
    return logical_->backgroundColor();
}

void* NativeGeometryInterface::interface_cast(QAccessible::InterfaceType type) {
    return logical_->interface_cast(type);
}

void NativeGeometryInterface::virtual_hook(int id, void* data) {
    logical_->virtual_hook(id, data);
}

QAccessibleInterface* NativeGeometryInterface::outward(QAccessibleInterface* interface) const {
    return interface == logical_ ? const_cast<NativeGeometryInterface*>(this) : interface;
}
