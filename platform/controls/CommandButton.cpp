/*
 * Builds a push button placed in twips, whose clicks, by mouse or by an unmodified Return, reach
 * handlers through Qt's clicked signal.
 */
#include "platform/controls/CommandButton.h"

#include "platform/controls/Placement.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption,
                             const QRectF& designRect, bool enabled)
    : QPushButton(caption, parent) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    setEnabled(enabled);
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // The key is consumed even when the button is disabled.
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::onClick(std::function<void()> handler) {
    // Handlers add up: a second call connects another beside the first.
    connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { h(); });
}
