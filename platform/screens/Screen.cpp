/*
 * Builds a fixed-size window from a design measured in twips and manages its buttons' order and
 * focus, its cursor, its repaints and its closing. Qt's repaint requests arrive in event(), which
 * asks the pacer; a refused one is remembered in qtRepaintHeld_ and sent again by presentFrame(),
 * the pacer's callback. Work that must not run inside a hide or close event is put off with a zero
 * timer.
 */
#include "platform/screens/Screen.h"

#include "platform/design/ThemeColours.h"
#include "platform/design/Twips.h"
#include "platform/screens/Services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

Screen::Screen(Services& services, const ScreenDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services), design_(design), soundControl_(services.audio(), design.name),
      pacer_(*this, [this] { presentFrame(); }) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setGeometry(twips::rect(design.left, design.top, design.width, design.height));
    setFixedSize(twips::toPixels(design.width), twips::toPixels(design.height));
    if (design.background) {
        theme_colours::setDesignColour(*this, QPalette::Window, *design.background);
        setAutoFillBackground(true);
    }
}

void Screen::placeOn(QPoint desktopOrigin) {
    move(twips::point(design_.left, design_.top) + desktopOrigin);
}

// Pointer 13 shows the busy cursor and leaves held accessibility changes waiting; any other value
// restores the cursor and sends them in the order they were held.
void Screen::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 13) {
        setCursor(Qt::BusyCursor);
        return;
    }
    unsetCursor();
    // The list is emptied before sending, so a change held meanwhile joins a new list instead of
    // altering the one being walked.
    auto held = std::exchange(heldChanges_, {});
    for (const auto& [control, change] : held) {
        if (!control)
            continue;
        QAccessibleEvent event(control.data(), change);
        QAccessible::updateAccessibility(&event);
    }
}

// Keeps each pair of control and change once, however often it is reported.
void Screen::holdAccessibilityChange(QWidget* control, QAccessible::Event change) {
    for (const auto& held : heldChanges_)
        if (held.first == control && held.second == change)
            return;
    heldChanges_.emplace_back(control, change);
}

std::vector<QPushButton*> Screen::buttonsInTabOrder() const {
    // The toolbar from left to right, then the buttons below it column by column.
    std::vector<QPushButton*> buttons;
    for (QPushButton* b : findChildren<QPushButton*>())
        buttons.push_back(b);
    // A top edge at 0 marks a toolbar button. Buttons at (300, 0), (200, 40), (10, 80) and (10, 0)
    // come out as (10, 0), (300, 0), (10, 80), (200, 40).
    std::stable_sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        const bool aBar = a->y() == 0, bBar = b->y() == 0;
        if (aBar != bBar)
            return aBar;
        if (aBar)
            return a->x() < b->x();
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return buttons;
}

// Prefers the last usable 次へ in tab order, then the first usable button that is neither 終了 nor
// メニュー, then the first usable one at all. Buttons of a hidden screen do not count as visible, so
// before the screen is shown this leaves the focus alone.
void Screen::focusFirstUsefulButton() {
    const auto buttons = buttonsInTabOrder();
    const auto enabled = [](QPushButton* b) { return b->isEnabled() && b->isVisible(); };
    QPushButton* choice = nullptr;
    for (QPushButton* b : buttons)
        if (enabled(b) && b->text() == QStringLiteral("次へ"))
            choice = b;
    for (QPushButton* b : buttons)
        if (!choice && enabled(b) && b->text() != QStringLiteral("終了") &&
            b->text() != QStringLiteral("メニュー"))
            choice = b;
    for (QPushButton* b : buttons)
        if (!choice && enabled(b))
            choice = b;
    if (choice)
        choice->setFocus(Qt::OtherFocusReason);
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (tabOrderSet_)
        return;
    // The chain is built once, at the first show, from the buttons and positions of that moment; a
    // button added later is not put into it.
    tabOrderSet_ = true;
    const auto buttons = buttonsInTabOrder();
    for (std::size_t i = 1; i < buttons.size(); ++i)
        QWidget::setTabOrder(buttons[i - 1], buttons[i]);
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // After the switch to the next screen, not in the middle of it.
    QTimer::singleShot(0, this, &Screen::releaseWindow);
}

void Screen::releaseWindow() {
    // By the time the timer fires the screen may be visible again, or have no native window left
    // to release.
    if (isVisible() || !testAttribute(Qt::WA_WState_Created))
        return;
    // Made again, at the same place, when the screen is shown again.
    destroy(true, true);
#ifdef __GLIBC__
    malloc_trim(0); // what the window held goes back to the system, not only to the heap
#endif
}

CommandButton* Screen::addButton(const QString& name, const QString& caption, const QRectF& rect,
                                 bool enabled) {
    return new CommandButton(this, name, caption, rect, enabled);
}

Label* Screen::addLabel(const QString& name, const QString& caption, const QRectF& rect,
                        QWidget* container) {
    return new Label(container ? container : this, name, caption, rect);
}

PictureSurface* Screen::addPicture(const QString& name, const QRectF& rect) {
    return new PictureSurface(this, name, rect);
}

void Screen::addLine(const LineShape& line) {
    shapes_.add(line);
    update();
}

void Screen::addRect(const RectShape& rect) {
    shapes_.add(rect);
    update();
}

bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        // Qt asks for a repaint whenever something changed; the pacer lets one through a
        // frame.
        if (!pacer_.admit()) {
            // Reported as handled without reaching QWidget, so nothing is painted until the
            // request is sent again.
            qtRepaintHeld_ = true;
            return true;
        }
        qtRepaintHeld_ = false;
    }
    return QWidget::event(event);
}

void Screen::presentFrame() {
    // The flag is cleared before sending, because the request goes through event() and the pacer
    // again, which may hold it once more.
    if (std::exchange(qtRepaintHeld_, false)) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
    }
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shapes_.paint(painter, QPointF(0, 0));
}

void Screen::closeEvent(QCloseEvent* event) {
    // The window stays open: a close request only clicks the designated button, and does nothing
    // while that button is disabled or hidden.
    event->ignore();
    // Answered after the close event returns, so the Exit dialog does not run inside it.
    QTimer::singleShot(0, this, [button = closeRequestButton_] {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    });
}
