#pragma once

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

// The page shows one screen at a time, as large as the browser window allows: a screen that
// is shown gets the factor at which its window, frame and all, fills the browser window, and
// stands centred in it; a dialog stands centred over the screen. Both follow the browser
// window as it is resized or the device turned, also in the middle of a run.
class ShownWindowFit : public QObject {
public:
    ShownWindowFit(QScreen& screen, QObject& parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void centreOverShown(QWidget& dialog) const;

    QScreen& screen_;
    QPointer<QWidget> shown_;
};
