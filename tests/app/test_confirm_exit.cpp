/*
 * Checks what the Exit button and a window's close request lead to, using fake services that hold
 * scripted answers and log what happens. Each test queues its message box answer before the click
 * or close, then reads the log afterwards. No leaves the same screen current, with its music
 * started again where it has some, while Yes ends the program.
 */
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "support/FakeServices.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Every screen's Exit button has the same name.
const QString exitButton = QStringLiteral("exitButton");

// Leans on the order of the ScreenId values: ids up to FormulaMenu and from ProofSecondPage on
// have music, those between have none. Moving or inserting a screen in that order can change the
// answer.
bool hasMusic(ScreenId id) {
    return id <= ScreenId::FormulaMenu || id >= ScreenId::ProofSecondPage;
}

TEST(ConfirmExit, NoReturnsToTheScreenWithMusicWhereItHasMusic) {
    for (int n = 1; n <= screenCount; ++n) {
        const ScreenId id = screenAt(n);
        const QString name = screenDesign(id).name;
        SCOPED_TRACE(name.toStdString());
        FakeServices services;
        services.msgBoxAnswers = {msgBoxNo};
        ScreenRegistry screens(services);
        AppScreen& screen = screens.screen(id);
        screen.show();
        auto* exit = screen.findChild<QPushButton*>(exitButton);
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->text(), QStringLiteral("終了"));
        exit->click();

        ASSERT_EQ(services.dialogs().size(), 1u);
        const auto& dialog = services.dialogs().front();
        EXPECT_EQ(dialog.owner, name);
        EXPECT_EQ(dialog.text, QStringLiteral("終了していいですか？"));
        EXPECT_EQ(dialog.title, QStringLiteral("πの歴史"));
        // The comparison is exact and in order, so a single Music cue after Exit also shows that
        // the plain show() above started none.
        QStringList expected{name + QStringLiteral(" Exit")};
        if (hasMusic(id))
            expected << name + QStringLiteral(" Music");
        EXPECT_EQ(services.cues(), expected);
        EXPECT_FALSE(services.ended());
        EXPECT_EQ(screens.current(), &screen);
    }
}

TEST(ConfirmExit, YesEndsTheProgramWithNoFurtherCue) {
    for (ScreenId id :
         {ScreenId::Title, ScreenId::FirstPeriod, ScreenId::Machin, ScreenId::MonteCarlo}) {
        FakeServices services;
        services.msgBoxAnswers = {msgBoxYes};
        ScreenRegistry screens(services);
        AppScreen& screen = screens.screen(id);
        screen.show();
        screen.findChild<QPushButton*>(exitButton)->click();
        EXPECT_TRUE(services.ended());
        EXPECT_EQ(services.cues(), QStringList{screen.name() + QStringLiteral(" Exit")});
        EXPECT_EQ(services.events().back().kind, QStringLiteral("end"));
    }
}

TEST(CloseRequest, DoesWhatAnEnabledExitButtonDoes) {
    FakeServices services;
    services.msgBoxAnswers = {msgBoxNo};
    ScreenRegistry screens(services);
    AppScreen& screen = screens.screen(ScreenId::FirstPeriod);
    screen.show();
    screen.close(); // Alt+F4 and the like
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(services.cues(), QStringList({"FirstPeriod Exit", "FirstPeriod Music"}));

    // Emptied so that the last check covers the second close alone.
    services.clearLog();
    screen.findChild<QPushButton*>(exitButton)->setEnabled(false);
    screen.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(services.events().empty());
}

} // namespace
