#pragma once

#include <QAccessible>
#include <QPointer>

class QWidget;

// A widget as a screen reader is shown it: everything as another interface of the same widget
// says (Qt's own for buttons, labels and dialogs, or the program's), but its place and size
// in the window system's pixels (see WindowSystemPixels.h), and the child at a point found in those
// pixels too.
//
// Qt's accessibility cache owns both interfaces: each is an entry of the widget there, and
// both are deleted when the widget is, this one first. This one holds the other without
// owning it; once the other has left the cache, this one says it is invalid, which is what Qt
// asks of an interface before anything else.
class NativeGeometryInterface final : public QAccessibleInterface {
public:
    NativeGeometryInterface(QWidget* widget, QAccessibleInterface* logical);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    void virtual_hook(int id, void* data) override;

private:
    // This interface in place of the other, should the other ever hand itself out: the bridge
    // must only ever see this one.
    QAccessibleInterface* outward(QAccessibleInterface* interface) const;

    QPointer<QWidget> widget_;
    QAccessibleInterface* logical_;
    QAccessible::Id logicalId_; // the other's entry in the cache
};
