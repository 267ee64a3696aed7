/*
 * Filters one window's events and, when that window becomes active under an open modal dialog,
 * queues the dialog's own activation.
 */
#include "supports/KeyboardBackToDialog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

KeyboardBackToDialog::KeyboardBackToDialog(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool KeyboardBackToDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::WindowActivate)
        return false;
    // One activation uses the flag up, dialog or not.
    if (std::exchange(keep_, false))
        return false;
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == &window_ || !dialog->isVisible())
        return false;
    // After the press that activated the window has been handled.
    QTimer::singleShot(0, dialog, [dialog] {
        // The dialog may have been hidden or covered by another since the call was queued.
        if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
            dialog->activateWindow();
    });
    return false;
}
