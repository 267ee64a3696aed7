#pragma once

#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "support/FakeServices.h"

#include <QColor>
#include <QPointF>
#include <QStringList>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

class Label;
class PictureSurface;
class QPushButton;

// An experiment screen reached as the student reaches it: start-up, Next on the title
// screen, then the experiment's button on the main menu.
class ExperimentTest : public testing::Test {
public:
    FakeServices services;
    ScreenRegistry screens{services};

    // Opens the screen from the main menu and clears the log of getting there.
    AppScreen& open(ScreenId id);
    AppScreen& screen() { return *screen_; }
    QPushButton* button(const char* name);
    void click(const char* name);
    Label& label(const char* name);
    QString caption(const char* name);
    PictureSurface& picture();
    // The names of the screen's enabled buttons, sorted, joined with blanks.
    QString enabledButtons();
    // Clicks Stop from inside the given event pump, counted from now (1: the next one).
    void stopAtPump(int pump);
    // Menu, then back to this screen from the main menu.
    void leaveAndReturn();

protected:
    AppScreen* screen_ = nullptr;
};

// An entry of a counting experiment's dialog and the trials label after its run, "" when it is
// refused.
struct CountEntryCase {
    std::optional<QString> entry; // std::nullopt: Cancel
    const char* trials;
};

// Runs each entry in turn on an explained counting experiment, Stop coming at the 12th pump
// (short runs end by themselves before it), and checks the dialog, the trials label, the buttons
// after the run, and that only accepted entries end with the finished cue.
void expectCountEntries(ExperimentTest& test, const std::vector<CountEntryCase>& cases,
                        const QString& dialogTitle);

// Whether the drawing has this colour within `reach` units of the point (about a pixel is
// enough to allow for where a line's rounding puts it).
bool colourNear(const PictureSurface& surface, QPointF point, const QColor& colour, double reach);
