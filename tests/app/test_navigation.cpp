#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "support/FakeServices.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The events of a click in order: cues as "<screen> <cue>", system beeps as "beep".
QStringList cuesAndBeeps(const FakeServices& services) {
    QStringList out;
    for (const FakeServices::Event& e : services.events()) {
        if (e.kind == QLatin1String("cue"))
            out << e.detail;
        else if (e.kind == QLatin1String("beep"))
            out << QStringLiteral("beep");
    }
    return out;
}

QString nameOf(ScreenId id) {
    return QStringLiteral("Form%1").arg(screenNumber(id));
}

struct Move {
    ScreenId from;
    const char* button;
    ScreenId to;
    bool beep; // a system beep between the cue and the switch
};

// Every toolbar and menu button that leaves its screen, pressed on a freshly shown screen.
const Move moves[] = {
    {ScreenId::Title, "Command2", ScreenId::MainMenu, false},
    {ScreenId::MainMenu, "Command1", ScreenId::FirstPeriod, false},
    {ScreenId::MainMenu, "Command3", ScreenId::SecondPeriod, false},
    {ScreenId::MainMenu, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::MainMenu, "Command5", ScreenId::InscribedPolygon, false},
    {ScreenId::MainMenu, "Command6", ScreenId::MonteCarlo, false},
    {ScreenId::MainMenu, "Command7", ScreenId::BuffonNeedle, false},
    {ScreenId::MainMenu, "Command8", ScreenId::ProofFirstPage, false},
    {ScreenId::FirstPeriod, "Command4", ScreenId::MainMenu, false},
    {ScreenId::FirstPeriod, "Command3", ScreenId::MainMenu, true},
    {ScreenId::SecondPeriod, "Command4", ScreenId::MainMenu, false},
    {ScreenId::SecondPeriod, "Command3", ScreenId::MainMenu, false},
    {ScreenId::ThirdPeriod, "Command4", ScreenId::MainMenu, false},
    {ScreenId::ThirdPeriod, "Command3", ScreenId::FormulaMenu, true},
    {ScreenId::ProofFirstPage, "Command4", ScreenId::MainMenu, false},
    {ScreenId::ProofFirstPage, "Command2", ScreenId::ProofSecondPage, false},
    {ScreenId::FormulaMenu, "Command3", ScreenId::MainMenu, false},
    {ScreenId::FormulaMenu, "Command1", ScreenId::ThirdPeriod, false},
    {ScreenId::FormulaMenu, "Command4", ScreenId::Machin, false},
    {ScreenId::FormulaMenu, "Command5", ScreenId::MatsunagaPiSquared, false},
    {ScreenId::FormulaMenu, "Command6", ScreenId::MatsunagaPi, false},
    {ScreenId::FormulaMenu, "Command7", ScreenId::Vega, false},
    {ScreenId::FormulaMenu, "Command8", ScreenId::Gauss, false},
    {ScreenId::FormulaMenu, "Command9", ScreenId::Stormer, false},
    {ScreenId::FormulaMenu, "Command10", ScreenId::Rutherford, false},
    {ScreenId::FormulaMenu, "Command11", ScreenId::Wallis, false},
    {ScreenId::FormulaMenu, "Command12", ScreenId::GregoryLeibniz, false},
    {ScreenId::FormulaMenu, "Command13", ScreenId::Euler, false},
    {ScreenId::Machin, "Command2", ScreenId::MainMenu, false},
    {ScreenId::Machin, "Command3", ScreenId::FormulaMenu, false},
    {ScreenId::MatsunagaPiSquared, "Command3", ScreenId::MainMenu, false},
    {ScreenId::MatsunagaPiSquared, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::MatsunagaPi, "Command3", ScreenId::MainMenu, false},
    {ScreenId::MatsunagaPi, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Vega, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Vega, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Gauss, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Gauss, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Stormer, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Stormer, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Rutherford, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Rutherford, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Wallis, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Wallis, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::GregoryLeibniz, "Command3", ScreenId::MainMenu, false},
    {ScreenId::GregoryLeibniz, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::Euler, "Command3", ScreenId::MainMenu, false},
    {ScreenId::Euler, "Command4", ScreenId::FormulaMenu, false},
    {ScreenId::InscribedPolygon, "Command3", ScreenId::MainMenu, false},
    {ScreenId::MonteCarlo, "Command3", ScreenId::MainMenu, false},
    {ScreenId::BuffonNeedle, "Command3", ScreenId::MainMenu, false},
    {ScreenId::ProofSecondPage, "Command4", ScreenId::MainMenu, false},
    {ScreenId::ProofSecondPage, "Command3", ScreenId::ProofFirstPage, false},
    {ScreenId::ProofSecondPage, "Command2", ScreenId::ProofThirdPage, false},
    {ScreenId::ProofThirdPage, "Command4", ScreenId::MainMenu, false},
    {ScreenId::ProofThirdPage, "Command3", ScreenId::ProofSecondPage, false},
};

TEST(Navigation, EveryButtonPlaysItsCueThenShowsItsTarget) {
    for (const Move& move : moves) {
        const QString from = nameOf(move.from);
        const QString button = QString::fromLatin1(move.button);
        SCOPED_TRACE((from + u' ' + button).toStdString());
        FakeServices services;
        ScreenRegistry screens(services);
        AppScreen& screen = screens.screen(move.from);
        screen.show();
        auto* control = screen.findChild<QPushButton*>(button);
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->isEnabled());

        control->click();

        QStringList expected{from + QStringLiteral(" Button")};
        if (move.beep)
            expected << QStringLiteral("beep");
        if (move.to == ScreenId::MainMenu) // every arrival at the main menu starts the music
            expected << QStringLiteral("MainMenu Music");
        EXPECT_EQ(cuesAndBeeps(services), expected);
        ASSERT_TRUE(screens.current());
        EXPECT_EQ(screens.current()->id(), move.to);
        EXPECT_EQ(visibleScreens(), QStringList{nameOf(move.to)});
        // The cue plays while the leaving screen is still shown; the switch comes last.
        ASSERT_FALSE(services.events().empty());
        EXPECT_EQ(services.events().front().shown, from);
    }
}

TEST(Navigation, AScreenShownAgainIsTheSameInstanceWithItsState) {
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& page1 = screens.screen(ScreenId::ProofFirstPage);
    page1.show();
    page1.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); // to ProofSecondPage
    AppScreen& page2 = *screens.current();
    page2.findChild<QPushButton*>(QStringLiteral("Command3"))->click(); // back to ProofFirstPage
    EXPECT_EQ(screens.current(), &page1);
    EXPECT_EQ(screens.existing(ScreenId::ProofSecondPage), &page2);
}

TEST(Navigation, ProofBackAndNextAtTheEndsStayDisabled) {
    FakeServices services;
    ScreenRegistry screens(services);
    for (auto [id, name] : {std::pair{ScreenId::ProofFirstPage, "Command3"},
                            std::pair{ScreenId::ProofThirdPage, "Command2"}}) {
        AppScreen& screen = screens.screen(id);
        screen.show();
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled());
        button->click(); // a disabled button ignores clicks
        EXPECT_EQ(screens.current(), &screen);
        EXPECT_TRUE(services.cues().isEmpty());
        screen.hide();
    }
}

TEST(Navigation, StartUpShowsTheTitleScreenAloneWithMusic) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    EXPECT_EQ(visibleScreens(), QStringList{QStringLiteral("Title")});
    for (int n = 2; n <= screenCount; ++n)
        EXPECT_EQ(screens.existing(screenAt(n)), nullptr) << n;
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Title Music")});
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Title")),
              QStringLiteral("passport.mid"));
}

TEST(Navigation, MusicStopsOnLeavingAndRestartsOnEveryArrivalAtTheMenu) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    screens.current()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Next's cue replaced the music on the title screen; the menu started it again.
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Title")),
              QStringLiteral("pinpon.wav"));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("MainMenu")),
              QStringLiteral("passport.mid"));

    screens.current()->findChild<QPushButton*>(QStringLiteral("Command8"))->click(); // the proof
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("MainMenu")),
              QStringLiteral("pinpon.wav"));
    screens.current()->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); // Menu
    EXPECT_EQ(services.cues(),
              QStringList({"Title Music", "Title Button", "MainMenu Music", "MainMenu Button",
                           "ProofFirstPage Button", "MainMenu Music"}));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("MainMenu")),
              QStringLiteral("passport.mid"));
}

TEST(Navigation, ActivateRunsOnlyWhenAScreenIsShownByTheProgram) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    AppScreen& title = *screens.current();
    // The window getting the focus back (after a dialog, or from another program).
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&title, &activation);
    title.activateWindow();
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Title Music")});
}

} // namespace
