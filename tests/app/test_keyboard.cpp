#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "support/FakeServices.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
        {ScreenId::MainMenu, "Command1"},
        {ScreenId::FirstPeriod, "Command2"},
        {ScreenId::ThirdPeriod, "Command2"},
        {ScreenId::ProofFirstPage, "Command2"},
        {ScreenId::FormulaMenu, "Command1"},
        {ScreenId::Machin, "Command4"},
        {ScreenId::MatsunagaPiSquared, "Command5"},
        {ScreenId::InscribedPolygon, "Command6"},
        {ScreenId::MonteCarlo, "Command5"},
        {ScreenId::ProofThirdPage, "Command3"}, // its Next is disabled for good: Back
    };
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    EXPECT_EQ(screens.current()->focusWidget()->objectName(), QStringLiteral("Command2"));
    for (const Case& c : cases) {
        screens.switchScreen(*screens.current(), c.screen);
        QWidget* focused = screens.current()->focusWidget();
        ASSERT_TRUE(focused) << screenNumber(c.screen);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focused)) << screenNumber(c.screen);
    }
}

TEST(Keyboard, TabVisitsTheToolbarLeftToRightThenTheButtonsBelowColumnByColumn) {
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& machin = screens.screen(ScreenId::Machin);
    machin.show();
    EXPECT_EQ(focusChain(machin, QStringLiteral("Command1")),
              QStringList({"Command1", "Command2", "Command5", "Command3", "Command4"}));
    AppScreen& formulas = screens.screen(ScreenId::FormulaMenu);
    formulas.show();
    EXPECT_EQ(focusChain(formulas, QStringLiteral("Command2")),
              QStringList({"Command2", "Command3", "Command1", "Command4", "Command5", "Command6",
                           "Command7", "Command8", "Command9", "Command10", "Command11",
                           "Command12", "Command13"}));
}

TEST(Keyboard, ReturnAndSpacePressTheFocusedButton) {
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
    auto* next = last.findChild<QPushButton*>(QStringLiteral("Command2"));
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(screens.current(), &last);
    EXPECT_TRUE(services.cues().isEmpty());
}

} // namespace
