// Stop pressed during a run: the loop ends at the start of the next step without computing
// it, the value of the last completed step stays, the hint goes, the finished chime follows
// Stop's own, and the stop flag is left as each screen leaves it.
#include "SeriesTesting.h"

namespace {

struct StopCase {
    ScreenId id;
    bool progressShowsUncomputedStep; // Matsunaga's π² series shows the step's number first
    std::int16_t flagAfter;           // cleared when seen, or kept until the next run
};

} // namespace

class SeriesStopTest : public SeriesRunTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SeriesStopTest, StopEndsTheRunAtTheNextStep) {
    const StopCase& param = GetParam();
    SeriesScreen& screen = ready(param.id);
    constexpr int stopAt = 3; // Stop is clicked inside the third pump, before step 3
    const QString name = screen.name();
    services.clearLog();
    const Run run = calculate(screen, QStringLiteral("40"), [&](int k) {
        if (k == stopAt)
            button(screen, "stopButton").click();
    });

    ASSERT_EQ(run.atPumps.size(), static_cast<std::size_t>(stopAt));
    const Shown afterStep2 = run.atPumps[stopAt - 1];
    EXPECT_EQ(run.final.value, afterStep2.value);
    EXPECT_NE(afterStep2.value, run.atPumps[1].value); // step 2 was computed
    if (param.progressShowsUncomputedStep)
        EXPECT_EQ(run.final.progress, QStringLiteral(" 4 /  40"));
    else
        EXPECT_EQ(run.final.progress, afterStep2.progress);
    EXPECT_EQ(label(screen, "hintLabel").caption(), QString());
    EXPECT_EQ(services.cues().mid(1),
              (QStringList{name + QStringLiteral(" Button"), name + QStringLiteral(" Finish")}));
    EXPECT_EQ(screen.stopFlag(), param.flagAfter);
    EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Back Next"));
    EXPECT_EQ(printedTexts(screen.picture()).mid(13), (QStringList{QString(), QString()}));

    // The next run goes to its end whatever the flag was left at.
    button(screen, "nextButton").click();
    const Run next = calculate(screen, QStringLiteral("3"));
    EXPECT_EQ(next.final.progress, QStringLiteral(" 3 /  3"));
    EXPECT_EQ(screen.stopFlag(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SeriesStopTest,
                         testing::Values(StopCase{ScreenId::MatsunagaPiSquared, true, 0},
                                         StopCase{ScreenId::MatsunagaPi, false, 0},
                                         StopCase{ScreenId::Wallis, false, 1},
                                         StopCase{ScreenId::GregoryLeibniz, false, 1},
                                         StopCase{ScreenId::Euler, false, 1}),
                         [](const auto& p) { return screenName(p.param.id); });

// However large the count, each step pumps once, so Stop always gets through.
TEST_F(SeriesRunTest, HugeCountRunsUntilStopped) {
    SeriesScreen& euler = ready(ScreenId::Euler);
    const Run run = calculate(euler, QStringLiteral("1e300"), [&](int k) {
        if (k == 5)
            button(euler, "stopButton").click();
    });
    EXPECT_EQ(run.atPumps.size(), 5u);
    EXPECT_EQ(run.final.progress, QStringLiteral(" 4 /  1E+300"));
    EXPECT_EQ(enabledButtons(euler), QStringLiteral("Exit Menu Back Next"));
}
