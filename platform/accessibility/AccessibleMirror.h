#pragma once

#include "platform/accessibility/AccessibleOutline.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

class QAccessibleEvent;
class QWidget;

// The program's accessible tree kept in step with a page that shows it to screen readers
// (see AccessibilityBridge.h), from the accessibility events that pass the program's filter
// (Accessibility.h): the page is given the outline of the shown windows once for everything a
// handler changed, and what is to be announced — a surface's text once it is printed, a label
// or a picture's words when they change. During a run the filter holds back the changes of
// labels, so that screen readers are not told of every step's counts, only of the final ones
// when it ends; the page is still shown them as they go, a few times a second, unannounced.
//
// The page asks back for what its user did. Each request is carried out later by Qt's event
// loop, never inside the page's own event handler, and only when the program's control could
// be used there and then by the mouse: shown, enabled and not behind a modal dialog.
class AccessibleMirror : public QObject {
public:
    // Shows the outline `now` where `before` was shown (at first an empty one), and announces
    // the texts (often none).
    using Page =
        std::function<void(const accessible_outline::Outline& before,
                           const accessible_outline::Outline& now, const QStringList& news)>;
    explicit AccessibleMirror(Page page);

    void notify(QAccessibleEvent* event);
    // A change that the filter holds back during a run: shown within `heldChangesShownWithin`,
    // with whatever else changed by then, and not announced.
    void notifyHeld(QAccessibleEvent* event);
    static constexpr std::chrono::milliseconds heldChangesShownWithin{250};

    // Clicks a button.
    void press(const QString& key);
    // Moves the keyboard focus to a control, as Tab does, so that the window shows it.
    void focus(const QString& key);
    // Replaces the text of a field.
    void edit(const QString& key, const QString& text);
    // Hands a key to a control of the modal dialog: Return for its default button, Escape for
    // its cancel, a letter A to Z for the button it underlines (a message box's はい(Y)).
    void sendKey(const QString& key, int qtKey);

    // The time spent showing outlines so far, and of it the time spent describing the windows.
    std::chrono::nanoseconds showing() const { return showing_; }
    std::chrono::nanoseconds describing() const { return describing_; }

protected:
    void customEvent(QEvent* event) override; // the show that notify() posted

private:
    void show();
    // Runs `action` on the control `key` names later, if it is still there and can be used.
    void whenUsable(const QString& key, std::function<void(QWidget&)> action);

    Page page_;
    bool showPending_ = false;
    QTimer heldShow_;                   // the show of changes held back, while one is due
    accessible_outline::Outline shown_; // as the page was last given it
    QStringList news_;
    std::chrono::nanoseconds showing_{0};
    std::chrono::nanoseconds describing_{0};
};
