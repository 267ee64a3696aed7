/*
 * Drives the program's screens through fake services and checks which sounds a press gives, which
 * screen is left showing, and what a start or a link opens. A table of moves gives the start
 * screen, button, target and beep; one test clicks through it and compares the recorded events
 * with a list built from the row. Further tests follow short walks through one registry, where
 * screens and sounds carry over from click to click. The link test plays the same arrival twice,
 * by a switch from the main menu and by a start at the named screen, and requires equal cues. A
 * registry and its services are made anew in a test or loop pass, so recorded events do not leak
 * between cases.
 */
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "framework/ScreenNames.h"
#include "support/FakeServices.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The events of a click in order: cues as "<screen> <cue>", system beeps as "beep".
QStringList cuesAndBeeps(const FakeServices& services) {
    QStringList out;
    for (const FakeServices::Event& e : services.events()) {
        // A cue's detail already reads "<screen> <cue>", so it goes in unchanged. Events of other
        // kinds are dropped, and a service call that is neither sound cannot upset the exact
        // comparison of the lists.
        if (e.kind == QLatin1String("cue"))
            out << e.detail;
        else if (e.kind == QLatin1String("beep"))
            out << QStringLiteral("beep");
    }
    return out;
}

// The catalogue's name serves two comparisons: it is the first word of a cue and the entry that
// visibleScreens() gives for a shown screen.
QString nameOf(ScreenId id) {
    return screenDesign(id).name;
}

// One row is one press. Rows do not depend on each other, so their order is free and a new button
// needs only a new row.
struct Move {
    ScreenId from;
    // The button's object name, looked up with findChild; a misspelt name gives null and stops the
    // test at that row.
    const char* button;
    ScreenId to;
    bool beep; // a system beep between the cue and the switch
};

// Every toolbar and menu button that leaves its screen, pressed on a freshly shown screen.
const Move moves[] = {
    {ScreenId::Title, "nextButton", ScreenId::MainMenu, false},
    {ScreenId::MainMenu, "firstPeriodButton", ScreenId::FirstPeriod, false},
    {ScreenId::MainMenu, "secondPeriodButton", ScreenId::SecondPeriod, false},
    {ScreenId::MainMenu, "thirdPeriodButton", ScreenId::FormulaMenu, false},
    {ScreenId::MainMenu, "polygonExperimentButton", ScreenId::InscribedPolygon, false},
    {ScreenId::MainMenu, "monteCarloExperimentButton", ScreenId::MonteCarlo, false},
    {ScreenId::MainMenu, "needleExperimentButton", ScreenId::BuffonNeedle, false},
    {ScreenId::MainMenu, "proofButton", ScreenId::ProofFirstPage, false},
    {ScreenId::FirstPeriod, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::FirstPeriod, "backButton", ScreenId::MainMenu, true},
    {ScreenId::SecondPeriod, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::SecondPeriod, "backButton", ScreenId::MainMenu, false},
    {ScreenId::ThirdPeriod, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::ThirdPeriod, "backButton", ScreenId::FormulaMenu, true},
    {ScreenId::ProofFirstPage, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::ProofFirstPage, "nextButton", ScreenId::ProofSecondPage, false},
    {ScreenId::FormulaMenu, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::FormulaMenu, "introductionButton", ScreenId::ThirdPeriod, false},
    {ScreenId::FormulaMenu, "machinButton", ScreenId::Machin, false},
    {ScreenId::FormulaMenu, "matsunagaPiSquaredButton", ScreenId::MatsunagaPiSquared, false},
    {ScreenId::FormulaMenu, "matsunagaPiButton", ScreenId::MatsunagaPi, false},
    {ScreenId::FormulaMenu, "vegaButton", ScreenId::Vega, false},
    {ScreenId::FormulaMenu, "gaussButton", ScreenId::Gauss, false},
    {ScreenId::FormulaMenu, "stormerButton", ScreenId::Stormer, false},
    {ScreenId::FormulaMenu, "rutherfordButton", ScreenId::Rutherford, false},
    {ScreenId::FormulaMenu, "wallisButton", ScreenId::Wallis, false},
    {ScreenId::FormulaMenu, "gregoryLeibnizButton", ScreenId::GregoryLeibniz, false},
    {ScreenId::FormulaMenu, "eulerButton", ScreenId::Euler, false},
    {ScreenId::Machin, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Machin, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::MatsunagaPiSquared, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::MatsunagaPiSquared, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::MatsunagaPi, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::MatsunagaPi, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Vega, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Vega, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Gauss, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Gauss, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Stormer, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Stormer, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Rutherford, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Rutherford, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Wallis, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Wallis, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::GregoryLeibniz, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::GregoryLeibniz, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::Euler, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::Euler, "backButton", ScreenId::FormulaMenu, false},
    {ScreenId::InscribedPolygon, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::MonteCarlo, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::BuffonNeedle, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::ProofSecondPage, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::ProofSecondPage, "backButton", ScreenId::ProofFirstPage, false},
    {ScreenId::ProofSecondPage, "nextButton", ScreenId::ProofThirdPage, false},
    {ScreenId::ProofThirdPage, "menuButton", ScreenId::MainMenu, false},
    {ScreenId::ProofThirdPage, "backButton", ScreenId::ProofSecondPage, false},
};

TEST(Navigation, EveryButtonPlaysItsCueThenShowsItsTarget) {
    for (const Move& move : moves) {
        const QString from = nameOf(move.from);
        const QString button = QString::fromLatin1(move.button);
        // Names the row in a failure message, since all rows fail on the same source lines.
        SCOPED_TRACE((from + u' ' + button).toStdString());
        FakeServices services;
        ScreenRegistry screens(services);
        AppScreen& screen = screens.screen(move.from);
        // A plain show() is expected to leave no cue: the rows that start on MainMenu expect
        // "MainMenu Button" first, with no "MainMenu Music" before it.
        screen.show();
        auto* control = screen.findChild<QPushButton*>(button);
        ASSERT_TRUE(control);
        // click() on a disabled button does nothing, so without this check such a button would
        // only show up as a puzzling empty event list. A failed ASSERT leaves the whole test, and
        // later rows are not run.
        ASSERT_TRUE(control->isEnabled());

        control->click();

        // Built in the order the sounds must come. FirstPeriod's backButton gives "FirstPeriod
        // Button", "beep", "MainMenu Music"; ThirdPeriod's backButton leads to FormulaMenu and
        // gives "ThirdPeriod Button", "beep".
        QStringList expected{from + QStringLiteral(" Button")};
        if (move.beep)
            expected << QStringLiteral("beep");
        if (move.to == ScreenId::MainMenu) // every arrival at the main menu starts the music
            expected << QStringLiteral("MainMenu Music");
        EXPECT_EQ(cuesAndBeeps(services), expected);
        ASSERT_TRUE(screens.current());
        EXPECT_EQ(screens.current()->id(), move.to);
        // A list of exactly one name proves both halves of the switch: the target is shown and the
        // screen left is hidden.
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
    page1.findChild<QPushButton*>(QStringLiteral("nextButton"))->click(); // to ProofSecondPage
    AppScreen& page2 = *screens.current();
    page2.findChild<QPushButton*>(QStringLiteral("backButton"))->click(); // back to ProofFirstPage
    // Compares addresses, not names: a second ProofFirstPage would pass a check by id but would
    // have lost whatever the first one held.
    EXPECT_EQ(screens.current(), &page1);
    // The second page is hidden by now but must still be kept by the registry, as the object seen
    // before.
    EXPECT_EQ(screens.existing(ScreenId::ProofSecondPage), &page2);
}

TEST(Navigation, ProofBackAndNextAtTheEndsStayDisabled) {
    FakeServices services;
    ScreenRegistry screens(services);
    // The two ends of the proof share one registry and one set of services, so the empty cue list
    // after the second pass covers both clicks.
    for (auto [id, name] : {std::pair{ScreenId::ProofFirstPage, "backButton"},
                            std::pair{ScreenId::ProofThirdPage, "nextButton"}}) {
        AppScreen& screen = screens.screen(id);
        screen.show();
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled());
        button->click(); // a disabled button ignores clicks
        EXPECT_EQ(screens.current(), &screen);
        EXPECT_TRUE(services.cues().isEmpty());
        // Leaves no window open when the next end is shown.
        screen.hide();
    }
}

TEST(Navigation, StartUpShowsTheTitleScreenAloneWithMusic) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    EXPECT_EQ(visibleScreens(), QStringList{QStringLiteral("Title")});
    // Counts from 2 because number 1 is the title, the one screen that may exist by now.
    // existing() reports without creating, so null here means that start-up built no other screen.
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
    // Sounds are looked up by screen: after this click the title still holds its button's sound
    // while the menu has its own music.
    screens.current()->findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    // Next's cue replaced the music on the title screen; the menu started it again.
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Title")),
              QStringLiteral("pinpon.wav"));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("MainMenu")),
              QStringLiteral("passport.mid"));

    screens.current()->findChild<QPushButton*>(QStringLiteral("proofButton"))->click(); // the proof
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("MainMenu")),
              QStringLiteral("pinpon.wav"));
    screens.current()->findChild<QPushButton*>(QStringLiteral("menuButton"))->click(); // Menu
    // The whole walk in order: the start gives one cue, Next two, the proof button one, Menu two.
    // Arriving at the proof adds none of its own.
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
    // sendEvent delivers the event before it returns, so a cue wrongly played for it would already
    // be in the list checked below.
    QApplication::sendEvent(&title, &activation);
    title.activateWindow();
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Title Music")});
}

} // namespace

namespace {

// The names of a teacher's link and the screens they open.
const std::pair<const char*, ScreenId> linkedScreens[] = {
    {"menu", ScreenId::MainMenu},
    {"history-1", ScreenId::FirstPeriod},
    {"history-2", ScreenId::SecondPeriod},
    {"history-3", ScreenId::ThirdPeriod},
    {"formulas", ScreenId::FormulaMenu},
    {"machin", ScreenId::Machin},
    {"matsunaga-1", ScreenId::MatsunagaPiSquared},
    {"matsunaga-2", ScreenId::MatsunagaPi},
    {"vega", ScreenId::Vega},
    {"gauss", ScreenId::Gauss},
    {"stormer", ScreenId::Stormer},
    {"rutherford", ScreenId::Rutherford},
    {"wallis", ScreenId::Wallis},
    {"gregory-leibniz", ScreenId::GregoryLeibniz},
    {"euler", ScreenId::Euler},
    {"polygon", ScreenId::InscribedPolygon},
    {"monte-carlo", ScreenId::MonteCarlo},
    {"buffon", ScreenId::BuffonNeedle},
    {"proof", ScreenId::ProofFirstPage},
    {"title", ScreenId::Title},
};

} // namespace

// A screen named by a link opens alone, with the sounds of an arrival from its menu, and
// its Menu leads to the main menu.
TEST(Navigation, ALinkOpensTheScreenItNamesAsIfReachedFromTheMenu) {
    // Ties the table to the real list of names: a name added there without a row here fails.
    EXPECT_EQ(screen_names::all().size(), std::ssize(linkedScreens));
    for (const auto& [name, id] : linkedScreens) {
        SCOPED_TRACE(name);
        const std::optional<ScreenId> named = screen_names::screenNamed(QString::fromLatin1(name));
        // An empty optional never equals an id, so an unknown name stops here, before *named is
        // read below.
        ASSERT_EQ(named, id);

        // The reference run. switchScreen is called directly, without a button press, so the cues
        // recorded are those of the arrival alone.
        FakeServices fromMenu;
        ScreenRegistry menuFirst(fromMenu);
        AppScreen& menu = menuFirst.screen(ScreenId::MainMenu);
        menu.show();
        menuFirst.switchScreen(menu, id);
        const QStringList arrival = fromMenu.cues();
        // visibleScreens() takes no registry, so a window left open here would appear in the list
        // checked for the second registry.
        menuFirst.current()->hide();

        FakeServices services;
        ScreenRegistry screens(services);
        screens.startUp(*named);
        EXPECT_EQ(visibleScreens(), QStringList{nameOf(id)});
        EXPECT_EQ(services.cues(), arrival);
        // A screen without a menuButton skips this part.
        if (auto* menuButton =
                screens.current()->findChild<QPushButton*>(QStringLiteral("menuButton"))) {
            menuButton->click();
            ASSERT_TRUE(screens.current());
            EXPECT_EQ(screens.current()->id(), ScreenId::MainMenu);
        }
        // Hides whichever screen is current, the main menu if Menu was pressed, so that the next
        // row starts with no window shown.
        screens.current()->hide();
    }
    // Names are matched with their case: "menu" is in the table, "Menu" opens nothing. A null
    // string likewise gives no screen.
    EXPECT_EQ(screen_names::screenNamed(QStringLiteral("Menu")), std::nullopt);
    EXPECT_EQ(screen_names::screenNamed(QString()), std::nullopt);
}
