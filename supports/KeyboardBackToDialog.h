#pragma once

#include <QObject>

class QWidget;

// While a dialog waits for the pupil's answer, the windows beside the screens (the reading view,
// the サポート panel) can still be used with the mouse or a finger: the dialog blocks only the
// screen it asks over. A press there makes that window the active one; this gives the keyboard
// back to the dialog straight after, so that Enter and Escape still answer it.
class KeyboardBackToDialog final : public QObject {
public:
    explicit KeyboardBackToDialog(QWidget& window);

    // The window takes the keyboard on purpose (F2 opens the panel): it keeps it this time.
    void keepNextActivation() { keep_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool keep_ = false;
};
