#pragma once

#include <QPushButton>
#include <QRectF>

#include <functional>

// A push button with a centred caption. A disabled button is greyed and ignores clicks.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption,
                  const QRectF& designRect, bool enabled = true);

    void onClick(std::function<void()> handler);
    QString caption() const { return text(); }

protected:
    // Enter and Return press a focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
};
