// Each series screen, run to a count, shows the progress and the value of every step exactly
// as the worked examples have them.
#include "SeriesTesting.h"

namespace {

// One row of the table: the text typed, the number of steps the run must compute and the labels
// expected at its end. The steps need not equal the entry: Matsunaga's π² series takes 99 for 100,
// and the Wallis product takes 5000 for 10000.
struct Example {
    ScreenId screen;
    const char* entry;
    // Must be at least the size of last, because the test counts back that far from the end of the
    // run.
    int steps;
    // The last steps of the run, in order (all of them for short runs).
    std::vector<Shown> last;
};

// Decodes both strings as UTF-8, since π and the full-width ＝ lie outside Latin-1.
Shown step(const char* progress, const char* value) {
    return {QString::fromUtf8(progress), QString::fromUtf8(value)};
}

// Values carry up to 15 significant digits without trailing zeros, and they are compared as text,
// so the missing space after Euler's ＝ counts. Matsunaga's π² for 3 goes √(9 · (1 + 1/12)) =
// 3.1224989991992, then √(9 · (1 + 1/12 + 1/90)) = 3.13847096529504. Wallis goes 2 · 4/3 =
// 2.66666666666667, then that times 16/15 = 2.84444444444444. Euler goes √12, then √(12 · (1 −
// 1/4)) = 3.
const std::vector<Example> examples{
    {ScreenId::MatsunagaPiSquared, "2", 1, {step(" 2 /  2", "π＝ 3.1224989991992")}},
    {ScreenId::MatsunagaPiSquared,
     "3",
     2,
     {step(" 2 /  3", "π＝ 3.1224989991992"), step(" 3 /  3", "π＝ 3.13847096529504")}},
    {ScreenId::MatsunagaPiSquared, "100", 99, {step(" 100 /  100", "π＝ 3.14159265358979")}},
    {ScreenId::MatsunagaPiSquared, "2.5", 1, {step(" 2 /  2.5", "π＝ 3.1224989991992")}},
    {ScreenId::MatsunagaPi, "2", 1, {step(" 2 /  2", "π＝ 3.125")}},
    {ScreenId::MatsunagaPi,
     "3",
     2,
     {step(" 2 /  3", "π＝ 3.125"), step(" 3 /  3", "π＝ 3.1390625")}},
    {ScreenId::MatsunagaPi, "50", 49, {step(" 50 /  50", "π＝ 3.14159265358979")}},
    // The bound 2·2.5 − 2 = 3 keeps its fraction: k = 1 and 3.
    {ScreenId::MatsunagaPi,
     "2.5",
     2,
     {step(" 2 /  2.5", "π＝ 3.125"), step(" 3 /  2.5", "π＝ 3.1390625")}},
    {ScreenId::Wallis, "2", 1, {step(" 2 /  2", "π＝ 2.66666666666667")}},
    {ScreenId::Wallis, "3", 1, {step(" 3 /  3", "π＝ 2.66666666666667")}},
    {ScreenId::Wallis,
     "4",
     2,
     {step(" 2 /  4", "π＝ 2.66666666666667"), step(" 4 /  4", "π＝ 2.84444444444444")}},
    {ScreenId::Wallis,
     "5",
     2,
     {step(" 3 /  5", "π＝ 2.66666666666667"), step(" 5 /  5", "π＝ 2.84444444444444")}},
    {ScreenId::Wallis, "10000", 5000, {step(" 10000 /  10000", "π＝ 3.14143559358991")}},
    {ScreenId::Wallis, "2.5", 1, {step(" 3 /  2.5", "π＝ 2.66666666666667")}},
    {ScreenId::GregoryLeibniz,
     "2",
     2,
     {step(" 1 /  2", "π＝ 4"), step(" 2 /  2", "π＝ 2.66666666666667")}},
    {ScreenId::GregoryLeibniz,
     "3",
     3,
     {step(" 1 /  3", "π＝ 4"), step(" 2 /  3", "π＝ 2.66666666666667"),
      step(" 3 /  3", "π＝ 3.46666666666667")}},
    {ScreenId::GregoryLeibniz, "10000", 10000, {step(" 10000 /  10000", "π＝ 3.14149265359003")}},
    {ScreenId::GregoryLeibniz,
     "2.5",
     2,
     {step(" 1 /  2.5", "π＝ 4"), step(" 2 /  2.5", "π＝ 2.66666666666667")}},
    {ScreenId::Euler, "2", 2, {step(" 1 /  2", "π＝3.46410161513775"), step(" 2 /  2", "π＝3")}},
    {ScreenId::Euler, "3", 3, {step(" 3 /  3", "π＝3.21455025366432")}},
    {ScreenId::Euler, "10000", 10000, {step(" 10000 /  10000", "π＝3.14159264404144")}},
};

} // namespace

TEST_F(SeriesRunTest, WorkedExamplesShowTheirProgressAndValues) {
    for (const Example& example : examples) {
        SCOPED_TRACE(testing::Message() << screenName(example.screen) << " n = " << example.entry);
        SeriesScreen& screen = ready(example.screen);
        const Run run = calculate(screen, QString::fromUtf8(example.entry));
        const std::vector<Shown> steps = run.steps();
        // Asserted before the tail is cut: with too few steps the iterator below would start
        // before the vector.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(example.steps));
        const std::vector<Shown> tail(steps.end() - static_cast<long>(example.last.size()),
                                      steps.end());
        EXPECT_EQ(tail, example.last);
        EXPECT_EQ(label(screen, "hintLabel").caption(), QString());
        // Calculate is absent because it stays disabled after a run until Next is clicked.
        EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Back Next"));
    }
}

// Stopped at the first pump, before any step: the value of the initial state.
TEST_F(SeriesRunTest, StoppedBeforeTheFirstStepShowsTheStartingValue) {
    // Each value is the formula with no step taken: √(9 · 1) = 3 for Matsunaga's π², 2 times an
    // empty product for Wallis, and an empty sum, 0, for the last two.
    const std::vector<std::pair<ScreenId, QString>> starts{
        {ScreenId::MatsunagaPiSquared, QStringLiteral("π＝ 3")},
        {ScreenId::MatsunagaPi, QStringLiteral("π＝ 3")},
        {ScreenId::Wallis, QStringLiteral("π＝ 2")},
        {ScreenId::GregoryLeibniz, QStringLiteral("π＝ 0")},
        {ScreenId::Euler, QStringLiteral("π＝0")},
    };
    for (const auto& [id, value] : starts) {
        SCOPED_TRACE(screenName(id));
        SeriesScreen& screen = ready(id);
        const Run run = calculate(screen, QStringLiteral("10"),
                                  [&](int) { button(screen, "stopButton").click(); });
        // A count of 10 would pump several times, so a single recorded pump shows that the click
        // ended the run at once.
        EXPECT_EQ(run.atPumps.size(), 1u);
        EXPECT_EQ(run.final.value, value);
    }
}
