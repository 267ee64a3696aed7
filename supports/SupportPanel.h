#pragma once

#include "platform/design/SupportSettings.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class KeyboardBackToDialog;
class QPushButton;

// The サポート panel: a small window of its own beside the screens, never over them, with one
// large button 「サポート」 that opens and closes the choices (the colours of text and ground,
// 色覚に配慮した色, UDフォント). F2 opens it from any screen and puts the keyboard on it;
// Escape or F2 closes it and gives the keyboard back. Every choice is handed on at once.
class SupportPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SupportPanel(SupportSettings settings,
                          std::function<void(const SupportSettings&)> chosen);

    // Stands at the right of the design desktop `desktop` (logical pixels) inside the
    // display's free area `available`, or at its right edge when no room is left there.
    void placeBeside(const QRect& desktop, const QRect& available);

    // What the panel's 「よみやすく表示」 does: opens or closes the reading view.
    void onReadingView(std::function<void()> toggle);

    bool isOpen() const;
    void setOpen(bool open);
    const SupportSettings& settings() const { return settings_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const SupportSettings& settings);
    void showChoices();
    void fit();

    SupportSettings settings_;
    std::function<void(const SupportSettings&)> chosen_;
    QPushButton* toggle_;
    QWidget* choices_;
    std::array<QPushButton*, 7> themes_{}; // one checked at a time
    QPushButton* universal_;               // on or off
    QPushButton* udFace_;
    QPushButton* reading_;
    std::function<void()> toggleReading_;
    QRect desktop_, available_;
    KeyboardBackToDialog* keyboard_;
    QPointer<QWidget> before_; // the window that had the keyboard before the panel opened
};
