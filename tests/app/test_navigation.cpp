#include "app/AppScreen.h"
#include "app/ScreenRegistry.h"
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
    {ScreenId::Form1, "Command2", ScreenId::Form2, false},
    {ScreenId::Form2, "Command1", ScreenId::Form3, false},
    {ScreenId::Form2, "Command3", ScreenId::Form4, false},
    {ScreenId::Form2, "Command4", ScreenId::Form7, false},
    {ScreenId::Form2, "Command5", ScreenId::Form18, false},
    {ScreenId::Form2, "Command6", ScreenId::Form19, false},
    {ScreenId::Form2, "Command7", ScreenId::Form20, false},
    {ScreenId::Form2, "Command8", ScreenId::Form6, false},
    {ScreenId::Form3, "Command4", ScreenId::Form2, false},
    {ScreenId::Form3, "Command3", ScreenId::Form2, true},
    {ScreenId::Form4, "Command4", ScreenId::Form2, false},
    {ScreenId::Form4, "Command3", ScreenId::Form2, false},
    {ScreenId::Form5, "Command4", ScreenId::Form2, false},
    {ScreenId::Form5, "Command3", ScreenId::Form7, true},
    {ScreenId::Form6, "Command4", ScreenId::Form2, false},
    {ScreenId::Form6, "Command2", ScreenId::Form21, false},
    {ScreenId::Form7, "Command3", ScreenId::Form2, false},
    {ScreenId::Form7, "Command1", ScreenId::Form5, false},
    {ScreenId::Form7, "Command4", ScreenId::Form8, false},
    {ScreenId::Form7, "Command5", ScreenId::Form9, false},
    {ScreenId::Form7, "Command6", ScreenId::Form10, false},
    {ScreenId::Form7, "Command7", ScreenId::Form11, false},
    {ScreenId::Form7, "Command8", ScreenId::Form12, false},
    {ScreenId::Form7, "Command9", ScreenId::Form13, false},
    {ScreenId::Form7, "Command10", ScreenId::Form14, false},
    {ScreenId::Form7, "Command11", ScreenId::Form15, false},
    {ScreenId::Form7, "Command12", ScreenId::Form16, false},
    {ScreenId::Form7, "Command13", ScreenId::Form17, false},
    {ScreenId::Form8, "Command2", ScreenId::Form2, false},
    {ScreenId::Form8, "Command3", ScreenId::Form7, false},
    {ScreenId::Form9, "Command3", ScreenId::Form2, false},
    {ScreenId::Form9, "Command4", ScreenId::Form7, false},
    {ScreenId::Form10, "Command3", ScreenId::Form2, false},
    {ScreenId::Form10, "Command4", ScreenId::Form7, false},
    {ScreenId::Form11, "Command3", ScreenId::Form2, false},
    {ScreenId::Form11, "Command4", ScreenId::Form7, false},
    {ScreenId::Form12, "Command3", ScreenId::Form2, false},
    {ScreenId::Form12, "Command4", ScreenId::Form7, false},
    {ScreenId::Form13, "Command3", ScreenId::Form2, false},
    {ScreenId::Form13, "Command4", ScreenId::Form7, false},
    {ScreenId::Form14, "Command3", ScreenId::Form2, false},
    {ScreenId::Form14, "Command4", ScreenId::Form7, false},
    {ScreenId::Form15, "Command3", ScreenId::Form2, false},
    {ScreenId::Form15, "Command4", ScreenId::Form7, false},
    {ScreenId::Form16, "Command3", ScreenId::Form2, false},
    {ScreenId::Form16, "Command4", ScreenId::Form7, false},
    {ScreenId::Form17, "Command3", ScreenId::Form2, false},
    {ScreenId::Form17, "Command4", ScreenId::Form7, false},
    {ScreenId::Form18, "Command3", ScreenId::Form2, false},
    {ScreenId::Form19, "Command3", ScreenId::Form2, false},
    {ScreenId::Form20, "Command3", ScreenId::Form2, false},
    {ScreenId::Form21, "Command4", ScreenId::Form2, false},
    {ScreenId::Form21, "Command3", ScreenId::Form6, false},
    {ScreenId::Form21, "Command2", ScreenId::Form22, false},
    {ScreenId::Form22, "Command4", ScreenId::Form2, false},
    {ScreenId::Form22, "Command3", ScreenId::Form21, false},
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
        if (move.to == ScreenId::Form2) // every arrival at the main menu starts the music
            expected << QStringLiteral("Form2 Music");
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
    AppScreen& page1 = screens.screen(ScreenId::Form6);
    page1.show();
    page1.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); // to Form21
    AppScreen& page2 = *screens.current();
    page2.findChild<QPushButton*>(QStringLiteral("Command3"))->click(); // back to Form6
    EXPECT_EQ(screens.current(), &page1);
    EXPECT_EQ(screens.existing(ScreenId::Form21), &page2);
}

TEST(Navigation, ProofBackAndNextAtTheEndsStayDisabled) {
    FakeServices services;
    ScreenRegistry screens(services);
    for (auto [id, name] :
         {std::pair{ScreenId::Form6, "Command3"}, std::pair{ScreenId::Form22, "Command2"}}) {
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
    EXPECT_EQ(visibleScreens(), QStringList{QStringLiteral("Form1")});
    for (int n = 2; n <= screenCount; ++n)
        EXPECT_EQ(screens.existing(screenAt(n)), nullptr) << n;
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Form1 Music")});
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Form1")),
              QStringLiteral("passport.mid"));
}

TEST(Navigation, MusicStopsOnLeavingAndRestartsOnEveryArrivalAtTheMenu) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    screens.current()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Next's cue replaced the music on the title screen; the menu started it again.
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Form1")),
              QStringLiteral("pinpon.wav"));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Form2")),
              QStringLiteral("passport.mid"));

    screens.current()->findChild<QPushButton*>(QStringLiteral("Command8"))->click(); // the proof
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Form2")),
              QStringLiteral("pinpon.wav"));
    screens.current()->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); // Menu
    EXPECT_EQ(services.cues(), QStringList({"Form1 Music", "Form1 Button", "Form2 Music",
                                            "Form2 Button", "Form6 Button", "Form2 Music"}));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Form2")),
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
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Form1 Music")});
}

} // namespace
