#pragma once

#include "experiments/ExperimentTexts.h"
#include "framework/AppScreen.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

struct PageStep;

// What the three experiment screens share: Exit, Menu (which also wipes the drawing, so the
// next visit starts blank), Stop, the drawing surface, the result labels, and the way a run
// takes over the buttons, pumps events and ends.
class ExperimentScreen : public AppScreen {
    Q_OBJECT
protected:
    // Exit, Menu and Stop, at their places on every experiment screen.
    ExperimentScreen(Shell& shell, ScreenId id, bool stopEnabled);

    // The drawing surface: white, sunken border, keeps its drawing while hidden, with a scale
    // of the given twips per unit.
    PictureSurface* addDrawing(const QRectF& rect, double twipsPerUnitX, double twipsPerUnitY);
    // A result label: "ＭＳ Ｐゴシック" 12 pt, text centred.
    Label* addResultLabel(const QString& name, const QRectF& rect, const QColor& textColour,
                          bool border);
    // The buttons that a run disables besides Exit and Menu, and enables again at its end.
    void setRunButtons(std::initializer_list<CommandButton*> buttons) { runButtons_ = buttons; }

    // While running, Stop is the only one of Exit, Menu, Stop and the run buttons that is
    // enabled; otherwise it is the only one disabled.
    void setRunning(bool running);
    // The button cue, then the explanation on the drawing surface.
    void showExplanation(const PageStep& text);
    // The text typed in the dialog, "" for Cancel.
    QString askEntry(const EntryDialog& dialog);
    // Runs the event pump; it returns only once what was drawn is on the display, so that
    // every step of the run is seen for a frame. True when Stop was clicked meanwhile; the
    // request is taken.
    bool stopRequestedOnceShown();
    // True once when Stop was clicked; the request is taken.
    bool takeStopRequest();
    // After a run (completed, stopped or with nothing to do): the finished cue, the buttons
    // back, the default pointer.
    void endRun();

    // Once the entry is accepted: the hourglass, and the hint under the picture.
    void showRunning(Label& hintLabel);
    // Re-seeds the random numbers from the time of day, before each point or needle.
    void reseedFromClock();

    CommandButton* exitButton() { return exitButton_; }
    CommandButton* menuButton() { return menuButton_; }
    CommandButton* stopButton() { return stopButton_; }
    PictureSurface& drawing() { return *drawing_; }

private:
    // Menu: to the main menu, wiping the drawing on the way out.
    void goToMenu();
    // Stop: asks the running loop to stop at its next event pump.
    void stop();

    CommandButton* exitButton_;
    CommandButton* menuButton_;
    CommandButton* stopButton_;
    PictureSurface* drawing_ = nullptr;
    std::vector<CommandButton*> runButtons_;
    std::int16_t stopFlag_ = 0; // 1 while a Stop click waits for the running loop
};
