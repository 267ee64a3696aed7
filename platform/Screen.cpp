#include "platform/Screen.h"

#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/ThemeColours.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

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

void Screen::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 13) {
        setCursor(Qt::BusyCursor);
        return;
    }
    unsetCursor();
    // The list is emptied before anything is sent, so a change held during the loop goes into the
    // fresh list and cannot invalidate the iteration.
    auto held = std::exchange(heldChanges_, {});
    for (const auto& [control, change] : held) {
        if (!control)
            continue;
        QAccessibleEvent event(control.data(), change);
        QAccessible::updateAccessibility(&event);
    }
}

void Screen::holdAccessibilityChange(QWidget* control, QAccessible::Event change) {
    // The same change of the same control is kept once, so it is announced once however often it
    // happened.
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
    // Below the toolbar x decides before y: a button at (100, 300) comes before one at (200, 50).
    // Columns are told apart by exact x, so buttons one pixel apart count as separate columns.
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

void Screen::focusFirstUsefulButton() {
    const auto buttons = buttonsInTabOrder();
    const auto enabled = [](QPushButton* b) { return b->isEnabled() && b->isVisible(); };
    QPushButton* choice = nullptr;
    // There is no break, so the last usable button with this caption wins. The two loops below
    // keep the first match, and the last of them accepts any usable button. With none, the focus
    // stays where it is.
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
    // Told of the window system's exposes, which show the backing store's pixels.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    if (tabOrderSet_)
        return;
    tabOrderSet_ = true;
    const auto buttons = buttonsInTabOrder();
    for (std::size_t i = 1; i < buttons.size(); ++i)
        QWidget::setTabOrder(buttons[i - 1], buttons[i]);
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    forgetWindowPixels();
    // After the switch to the next screen, not in the middle of it.
    QTimer::singleShot(0, this, &Screen::releaseWindow);
}

void Screen::releaseWindow() {
    // The screen may have been shown again before the timer fired, and then its window must stay.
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
    if (event->type() == QEvent::ScreenChangeInternal)
        forgetWindowPixels(); // its pixels may be others
    if (event->type() == QEvent::UpdateRequest) {
        // Qt asks for a repaint whenever something changed; the pacer lets one through a
        // frame, together with the controls' own changes.
        if (!pacer_.admit()) {
            qtRepaintHeld_ = true;
            return true;
        }
        qtRepaintHeld_ = false;
        presentDirectChanges();
    }
    return QWidget::event(event);
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    // An expose shows the window's backing store, which lacks what the controls put into
    // the window themselves: they are painted there afresh first (an update of the screen
    // alone would leave its opaque controls as they are in the backing store).
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        for (const QPointer<QWidget>& control : std::exchange(paintedDirectly_, {}))
            if (control)
                control->update();
    }
    return QWidget::eventFilter(watched, event);
}

bool Screen::askDirectFrame(QWidget& widget, DirectlyPainted& control) {
    // The window was found able to take them at the first change of this frame.
    if (directChanges_.empty() && !directPixels())
        return false;
    directChanges_.push_back({&widget, &control});
    pacer_.request();
    return true;
}

WindowPixels* Screen::directPixels() {
    QWindow* window = windowHandle();
    if (!isVisible() || !window || !window->isExposed())
        return nullptr;
    // Asked for once for the window, where one device pixel is one logical pixel; a move to
    // another screen asks again (see event()).
    if (!pixels_ && !pixelsRefused_) {
        if (devicePixelRatioF() == 1.0)
            pixels_ = runtime::windowPixels(*window);
        pixelsRefused_ = !pixels_;
    }
    return pixels_.get();
}

void Screen::forgetWindowPixels() {
    // The window goes, or goes to another screen; the changes waiting for it are Qt's again.
    pixels_.reset();
    pixelsRefused_ = false;
    paintedDirectly_.clear();
    presentDirectChanges();
}

void Screen::presentFrame() {
    const bool toQt = presentDirectChanges();
    if (std::exchange(qtRepaintHeld_, false) || toQt) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
    }
}

bool Screen::presentDirectChanges() {
    if (directChanges_.empty())
        return false;
    std::swap(presenting_, directChanges_);
    WindowPixels* pixels = directPixels();
    bool toQt = false;
    bool put = false;
    for (const DirectChange& change : presenting_) {
        if (!change.widget)
            continue;
        observedPixels_.control = change.widget;
        const bool repainted = change.control->presentChanges(pixels ? &observedPixels_ : nullptr);
        toQt = toQt || repainted;
        put = put || !repainted;
        if (!repainted && std::find(paintedDirectly_.begin(), paintedDirectly_.end(),
                                    change.widget) == paintedDirectly_.end())
            paintedDirectly_.push_back(change.widget);
        if (directObserver_ && !observedPixels_.painted.isEmpty())
            directObserver_(*change.widget, std::exchange(observedPixels_.painted, {}));
    }
    presenting_.clear();
    if (pixels && put)
        pixels->send();
    return toQt;
}

void Screen::ObservedPixels::put(const QImage& image, const QRect& part, QPoint at) {
    screen_.pixels_->put(image, part, at);
    if (screen_.directObserver_ && control)
        painted += QRect(control->mapFrom(&screen_, at), part.size());
}

void Screen::ObservedPixels::set(QRgb colour, std::span<const QPoint> points, QPoint offset) {
    screen_.pixels_->set(colour, points, offset);
    if (screen_.directObserver_ && control)
        for (const QPoint& point : points)
            painted += QRect(control->mapFrom(&screen_, point + offset), QSize(1, 1));
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shapes_.paint(painter, QPointF(0, 0));
}

void Screen::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; only the button's own handler can decide to leave.
    // If the button is missing, disabled or hidden, the request has no effect.
    event->ignore();
    // Answered after the close event returns, so the Exit dialog does not run inside it.
    QTimer::singleShot(0, this, [button = closeRequestButton_] {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    });
}
