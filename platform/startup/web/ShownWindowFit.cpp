#include "platform/startup/web/ShownWindowFit.h"

#include "platform/startup/web/PageFit.h"
#include "platform/startup/web/PageLayout.h"
#include "platform/startup/web/PagePanel.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

ShownWindowFit::ShownWindowFit(QScreen& screen, QObject& parent)
    : QObject(&parent), screen_(screen) {
    qApp->installEventFilter(this);
    connect(&screen, &QScreen::geometryChanged, this, &ShownWindowFit::fit);
    // The part of the browser window left to the screens changes as the reading view or the
    // サポート panel opens and closes.
    const auto refit = [this, alive = QPointer<ShownWindowFit>(this)] {
        if (alive)
            fit();
    };
    page_layout::onAreaChange(refit);
    page_panel::onRoomChange(refit);
}

bool ShownWindowFit::eventFilter(QObject* watched, QEvent* event) {
    // A window's show event comes before the window is on the page: it is fitted and placed
    // before the pupil sees it.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    if (widget->windowType() == Qt::Window) {
        shown_ = widget;
        fit();
    } else if (widget->windowType() == Qt::Dialog) {
        centreOverShown(*widget);
    }
    return false;
}

void ShownWindowFit::fit() {
    if (!shown_)
        return;
    // The frame is the page's own (its title bar and border), in proportion at every factor.
    const QSizeF framed = shown_->frameGeometry().size();
    // Beside the サポート panel, never under it.
    const page_fit::Room room =
        page_fit::besidePanel(page_layout::windowSize(), framed, page_panel::room());
    page_panel::standAt(room.side);
    page_layout::changeFactor(screen_, page_fit::fittingFactor(room.available, framed));
    shown_->move(page_fit::centredFrame(room.available, framed, page_layout::factor()));
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Dialog)
            centreOverShown(*window);
}

void ShownWindowFit::centreOverShown(QWidget& dialog) const {
    if (!shown_)
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(shown_->frameGeometry().center());
    dialog.move(frame.topLeft());
}
