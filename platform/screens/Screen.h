#pragma once

#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"
#include "platform/controls/Shapes.h"
#include "platform/frames/FramePacer.h"
#include "platform/sound/MultimediaControl.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Services;

// Where a screen's window stands and what it looks like, in twips.
struct ScreenDesign {
    QString name;    // "Title" … "ProofThirdPage"
    QString caption; // the window title
    int width;       // client area
    int height;
    int left; // client area's position on the desktop
    int top;
    std::optional<QColor> background; // the system's window colour when not set
};

// A top-level screen window: no close, minimise or maximise button, a fixed client area at
// its design position, child controls placed in twips, and one invisible sound control.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(Services& services, const ScreenDesign& design);

    const ScreenDesign& design() const { return design_; }
    // Stands the client area at its design place on a design desktop whose top-left corner is
    // at `desktopOrigin` (logical pixels); a new screen stands on one at (0, 0).
    void placeOn(QPoint desktopOrigin);
    QString name() const { return design_.name; }
    Services& services() { return services_; }
    MultimediaControl& soundControl() { return soundControl_; }

    // The screen's Activate handler, run when start-up or a screen switch shows it (never
    // when the window only gets the focus back). Screens without one keep this default.
    virtual void activate() {}

    // 13: arrow with hourglass, while a calculation runs; 0: the default pointer. While it
    // shows the hourglass, changes of texts are not announced to screen readers one by one;
    // each changed text is announced once when the pointer returns to the default.
    void setMousePointer(int pointer);
    int mousePointer() const { return mousePointer_; }
    void holdAccessibilityChange(QWidget* control, QAccessible::Event change);

    // Gives the keyboard focus to the first useful enabled button: Next where it is enabled,
    // else the first enabled button that is neither Exit nor Menu, else the first enabled.
    void focusFirstUsefulButton();

    const ShapeLayer& shapes() const { return shapes_; }

    // Whether a repaint of the window waits for the next display frame, how long until it
    // is due, and painting it once it is.
    bool repaintHeld() const { return pacer_.holding(); }
    std::chrono::microseconds timeToFrame() const { return pacer_.timeToFrame(); }
    void presentHeldRepaint() { pacer_.presentHeld(); }

    // Close requests from the window system (no close box is shown, but Alt+F4 and the like
    // still ask) do what this button does when it is enabled, and nothing otherwise.
    void setCloseRequestButton(QPushButton* button) { closeRequestButton_ = button; }

protected:
    CommandButton* addButton(const QString& name, const QString& caption, const QRectF& rect,
                             bool enabled = true);
    Label* addLabel(const QString& name, const QString& caption, const QRectF& rect,
                    QWidget* container = nullptr);
    PictureSurface* addPicture(const QString& name, const QRectF& rect);
    void addLine(const LineShape& line);
    void addRect(const RectShape& rect);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Services& services_;
    ScreenDesign design_;
    MultimediaControl soundControl_;
    FramePacer pacer_;
    ShapeLayer shapes_;
    int mousePointer_ = 0;
    QPointer<QPushButton> closeRequestButton_;
    std::vector<std::pair<QPointer<QWidget>, QAccessible::Event>> heldChanges_;
    bool tabOrderSet_ = false;

    // One frame: Qt's repaint, if one was held.
    void presentFrame();
    bool qtRepaintHeld_ = false;

    std::vector<QPushButton*> buttonsInTabOrder() const;
    // Gives the window system's resources of a hidden window back: its window and the image
    // it is painted into, which the window system keeps at the window's full size.
    void releaseWindow();
};
