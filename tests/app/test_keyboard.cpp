/*
 * Checks that the screens can be worked from the keyboard: which button has the focus on arrival,
 * the order in which Tab goes round, and which keys press a button. Screens are taken from a
 * registry backed by fake services, and the results are read from Qt's focus state, from the
 * registry's current screen and from the logged cues.
 */
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "support/FakeServices.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Follows Qt's focus chain, which is a ring, from the Exit button until it comes back there. The
// ring also holds widgets that are not buttons, such as the window itself, so only push buttons
// belonging to this window are listed. The loop tests its end after the step, otherwise it would
// stop at once on the start widget.
QStringList focusChain(QWidget& screen, const QString& exit) {
    // The buttons in the order Tab visits them, from Exit round to the last.
    QStringList names;
    QWidget* start = screen.findChild<QPushButton*>(exit);
    QWidget* w = start;
    do {
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->window() == &screen)
            names << b->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    return names;
}

TEST(Keyboard, AShownScreenFocusesItsFirstUsefulButton) {
    struct Case {
        ScreenId screen;
        const char* focused;
    };
    const Case cases[] = {
        {ScreenId::MainMenu, "firstPeriodButton"},
        {ScreenId::FirstPeriod, "nextButton"},
        {ScreenId::ThirdPeriod, "nextButton"},
        {ScreenId::ProofFirstPage, "nextButton"},
        {ScreenId::FormulaMenu, "introductionButton"},
        {ScreenId::Machin, "nextButton"},
        {ScreenId::MatsunagaPiSquared, "nextButton"},
        {ScreenId::InscribedPolygon, "explainButton"},
        {ScreenId::MonteCarlo, "explainButton"},
        {ScreenId::ProofThirdPage, "backButton"}, // its Next is disabled for good: Back
    };
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    EXPECT_EQ(screens.current()->focusWidget()->objectName(), QStringLiteral("nextButton"));
    for (const Case& c : cases) {
        // One registry serves the whole table, so each case starts from the screen the previous
        // one left current, the first from the title screen.
        screens.switchScreen(*screens.current(), c.screen);
        QWidget* focused = screens.current()->focusWidget();
        ASSERT_TRUE(focused) << screenDesign(c.screen).name.toStdString();
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focused))
            << screenDesign(c.screen).name.toStdString();
    }
}

TEST(Keyboard, TabVisitsTheToolbarLeftToRightThenTheButtonsBelowColumnByColumn) {
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& machin = screens.screen(ScreenId::Machin);
    machin.show();
    EXPECT_EQ(
        focusChain(machin, QStringLiteral("exitButton")),
        QStringList({"exitButton", "menuButton", "calculateButton", "backButton", "nextButton"}));
    AppScreen& formulas = screens.screen(ScreenId::FormulaMenu);
    formulas.show();
    EXPECT_EQ(focusChain(formulas, QStringLiteral("exitButton")),
              QStringList({"exitButton", "menuButton", "introductionButton", "machinButton",
                           "matsunagaPiSquaredButton", "matsunagaPiButton", "vegaButton",
                           "gaussButton", "stormerButton", "rutherfordButton", "wallisButton",
                           "gregoryLeibnizButton", "eulerButton"}));
}

TEST(Keyboard, ReturnAndSpacePressTheFocusedButton) {
    // Each key gets its own registry, because the press leaves the title screen and the next key
    // needs it back.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        FakeServices services;
        ScreenRegistry screens(services);
        screens.startUp();
        QWidget* next = screens.current()->focusWidget();
        QTest::keyClick(next, key);
        ASSERT_TRUE(screens.current());
        EXPECT_EQ(screens.current()->id(), ScreenId::MainMenu) << key;
    }
}

TEST(Keyboard, ADisabledButtonIsNotPressedByKeys) {
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& last = screens.screen(ScreenId::ProofThirdPage);
    last.show();
    auto* next = last.findChild<QPushButton*>(QStringLiteral("nextButton"));
    // The key is sent straight to the disabled button, which could not get it through the focus.
    // An unchanged current screen and an empty cue list show that no click came of it.
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(screens.current(), &last);
    EXPECT_TRUE(services.cues().isEmpty());
}

} // namespace
