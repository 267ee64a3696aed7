#include "platform/accessibility/AccessibleMirror.h"

#include "platform/accessibility/ModalBlocking.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// What an event gives screen readers to announce: the text a surface now shows, a label's new
// text, a picture's new words; nothing for the rest, nor for what is not on show.
QString newsOf(QAccessibleEvent& event) {
    auto* widget = qobject_cast<QWidget*>(event.object());
    QAccessibleInterface* object = event.accessibleInterface();
    if (!widget || !widget->isVisible() || !object)
        return {};
    const QAccessible::Role role = object->role();
    switch (event.type()) {
    case QAccessible::TextUpdated:
        return role == QAccessible::StaticText
                   ? static_cast<QAccessibleTextUpdateEvent&>(event).textInserted()
                   : QString();
    case QAccessible::NameChanged:
        return role == QAccessible::StaticText ? object->text(QAccessible::Name) : QString();
    case QAccessible::DescriptionChanged:
        return role == QAccessible::StaticText || role == QAccessible::Graphic
                   ? object->text(QAccessible::Description)
                   : QString();
    default:
        return {};
    }
}

// Whether an event changes what the outline holds.
bool changesOutline(QAccessible::Event type) {
    switch (type) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::Focus:
    case QAccessible::StateChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::ValueChanged:
    case QAccessible::DialogStart:
    case QAccessible::DialogEnd:
    case QAccessible::Alert:
        return true;
    default:
        return false; // places, the caret, selections
    }
}

// Whether the user could use the control with the mouse now.
bool usable(const QWidget& control) {
    if (!control.isVisible() || !control.isEnabled())
        return false;
    return !modal_blocking::blocked(*control.window());
}

} // namespace

AccessibleMirror::AccessibleMirror(Page page) : page_(std::move(page)) {
    heldShow_.setSingleShot(true);
    heldShow_.setInterval(heldChangesShownWithin);
    connect(&heldShow_, &QTimer::timeout, this, &AccessibleMirror::show);
}

void AccessibleMirror::notify(QAccessibleEvent* event) {
    if (!changesOutline(event->type()))
        return;
    const QString news = newsOf(*event);
    if (!news.isEmpty() && (news_.isEmpty() || news_.last() != news))
        news_ << news;
    // Once everything that changes together has changed: when control returns to the event
    // loop, after what else it has been handed by then (a surface announces what it printed
    // that way), so that one outline shows it all.
    if (!showPending_) {
        showPending_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
}

void AccessibleMirror::notifyHeld(QAccessibleEvent*) {
    // A run changes its counts at every step: they are shown every so often, not at each (a
    // show that is due anyway shows them too).
    if (!showPending_ && !heldShow_.isActive())
        heldShow_.start();
}

void AccessibleMirror::customEvent(QEvent*) {
    show();
}

void AccessibleMirror::show() {
    showPending_ = false;
    heldShow_.stop();
    QElapsedTimer timer;
    timer.start();
    accessible_outline::Outline outline = accessible_outline::describeShown();
    describing_ += std::chrono::nanoseconds(timer.nsecsElapsed());
    // The page hears of the outline again only when it changed or there is news.
    if (outline != shown_ || !news_.isEmpty()) {
        page_(shown_, outline, std::exchange(news_, {}));
        shown_ = std::move(outline);
    }
    showing_ += std::chrono::nanoseconds(timer.nsecsElapsed());
}

void AccessibleMirror::whenUsable(const QString& key, std::function<void(QWidget&)> action) {
    QAccessibleInterface* control = accessible_outline::interfaceFor(key);
    const QPointer<QWidget> widget = control ? qobject_cast<QWidget*>(control->object()) : nullptr;
    if (!widget)
        return;
    // Posted: whatever the action starts (a dialog, a run) starts from the event loop, never
    // inside the page's handler that asked for it. The post is dropped if the widget goes.
    QMetaObject::invokeMethod(
        widget.data(),
        [widget, action = std::move(action)] {
            if (widget && usable(*widget))
                action(*widget);
        },
        Qt::QueuedConnection);
}

void AccessibleMirror::press(const QString& key) {
    whenUsable(key, [](QWidget& control) {
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->click();
    });
}

void AccessibleMirror::focus(const QString& key) {
    whenUsable(key, [](QWidget& control) {
        if (control.hasFocus() || !(control.focusPolicy() & Qt::TabFocus))
            return;
        // The window draws the focus as it does after Tab, once it is the active window again
        // (as a click makes it) if the page's focus was elsewhere.
        QWidget* window = control.window();
        if (!window->isActiveWindow())
            window->activateWindow();
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        control.setFocus(Qt::TabFocusReason);
    });
}

void AccessibleMirror::edit(const QString& key, const QString& text) {
    whenUsable(key, [text](QWidget& control) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&control);
        QAccessibleEditableTextInterface* editable =
            field ? field->editableTextInterface() : nullptr;
        if (editable && field->textInterface())
            editable->replaceText(0, field->textInterface()->characterCount(), text);
    });
}

void AccessibleMirror::sendKey(const QString& key, int qtKey) {
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Escape && !letter)
        return;
    whenUsable(key, [qtKey, letter](QWidget& control) {
        if (QApplication::activeModalWidget() != control.window())
            return;
        // A button passes the key on to its dialog, which knows its buttons' letters.
        const QString text = letter ? QString(QChar(qtKey - Qt::Key_A + 'a')) : QString();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&control, &press);
    });
}
