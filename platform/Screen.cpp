#include "platform/Screen.h"

#include "platform/Services.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

Screen::Screen(Services& services, const ScreenDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services), design_(design), mmControl_(services.audio(), design.name) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setGeometry(twips::rect(design.left, design.top, design.width, design.height));
    setFixedSize(twips::toPixels(design.width), twips::toPixels(design.height));
    if (design.background) {
        QPalette p = palette();
        p.setColor(QPalette::Window, *design.background);
        setPalette(p);
        setAutoFillBackground(true);
    }
}

void Screen::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 13)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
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

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shapes_.paint(painter, QPointF(0, 0));
}

void Screen::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Answered after the close event returns, so the Exit dialog does not run inside it.
    QTimer::singleShot(0, this, [button = closeRequestButton_] {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    });
}
