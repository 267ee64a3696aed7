// After a run: Next prints the explanation again (Matsunaga's screens also empty their
// labels, the others keep the last run's until the next one replaces them), and every arrival
// starts afresh: an empty surface, empty labels, Stop disabled, Next enabled, Calculate
// disabled, whichever button was used to leave.
#include "SeriesTesting.h"

TEST_F(SeriesRunTest, NextAfterARunEmptiesTheLabelsOnlyOnMatsunagasScreens) {
    for (auto [id, empties] : {std::pair{ScreenId::MatsunagaPiSquared, true},
                               {ScreenId::MatsunagaPi, true},
                               {ScreenId::Wallis, false},
                               {ScreenId::GregoryLeibniz, false},
                               {ScreenId::Euler, false}}) {
        SCOPED_TRACE(screenName(id));
        SeriesScreen& screen = ready(id);
        const Run run = calculate(screen, QStringLiteral("4"));
        button(screen, "nextButton").click();
        EXPECT_EQ(shown(screen), empties ? Shown{} : run.final);
        EXPECT_EQ(screen.picture().printedLines().size(), 13u);
        EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Calculate Back"));
    }
}

class SeriesArrivalTest : public SeriesRunTest,
                          public testing::WithParamInterface<std::pair<ScreenId, const char*>> {};

TEST_P(SeriesArrivalTest, ReturningShowsAFreshScreen) {
    const auto [id, leaveBy] = GetParam(); // Menu or Back
    SeriesScreen& screen = ready(id);
    calculate(screen, QStringLiteral("4"), [&](int k) {
        if (k == 2)
            button(screen, "stopButton").click(); // leaves the stop flag set on some screens
    });
    ASSERT_NE(shown(screen), Shown{});

    button(screen, leaveBy).click();
    EXPECT_NE(screens.current(), &screen);
    EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Back Next"));
    open(id);
    EXPECT_TRUE(screen.picture().printedLines().empty());
    EXPECT_EQ(inkPixels(screen.picture()), 0);
    for (const char* name : {"hintLabel", "progressLabel", "valueLabel"})
        EXPECT_EQ(label(screen, name).caption(), QString()) << name;
    EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Back Next"));

    button(screen, "nextButton").click();
    EXPECT_EQ(calculate(screen, QStringLiteral("2")).final.progress, QStringLiteral(" 2 /  2"));
}

INSTANTIATE_TEST_SUITE_P(MenuAndBack, SeriesArrivalTest,
                         testing::Values(std::pair{ScreenId::MatsunagaPiSquared, "menuButton"},
                                         std::pair{ScreenId::MatsunagaPiSquared, "backButton"},
                                         std::pair{ScreenId::MatsunagaPi, "backButton"},
                                         std::pair{ScreenId::Wallis, "menuButton"},
                                         std::pair{ScreenId::Euler, "backButton"}));
