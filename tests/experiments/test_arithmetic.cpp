/*
 * Checks the number work behind the three experiments without opening a screen: reading entries,
 * turning random numbers into points and needles, judging hits, estimating π and spreading trials
 * over frames. Most tests walk a table whose rows sit on both sides of a limit, so a changed
 * comparison or rounding fails at the row concerned. The trace or the streamed text then names
 * that row. The tests share no state and need no order.
 */
#include "experiments/BuffonNeedle.h"
#include "experiments/CountEntry.h"
#include "experiments/InscribedPolygon.h"
#include "experiments/MonteCarlo.h"
#include "experiments/TrialFrames.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(InscribedPolygon, EstimateInBothForms) {
    struct Case {
        int sides;
        const char* plain;   // after a Manual step
        const char* pattern; // during Auto
    };
    // The values are n·sin(π/n): 4·sin 45° = 2.828... and 6·sin 30° = 3. The plain form puts a
    // blank before a positive number and drops trailing zeros, while the pattern form keeps 14
    // decimals.
    const Case cases[] = {
        {4, " 2.82842712474619", "2.82842712474619"},
        {6, " 3", "3.00000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        const double e = polygon::piEstimate(c.sides);
        EXPECT_EQ(numtext::str(e), QString::fromLatin1(c.plain));
        EXPECT_EQ(numtext::pattern14(e), QString::fromLatin1(c.pattern));
    }
    // Approaches π from below.
    EXPECT_LT(polygon::piEstimate(1000), M_PI);
    // The shortfall is about π³/(6·n²), which at 1000 sides is 0.0000052, about half the
    // tolerance.
    EXPECT_NEAR(polygon::piEstimate(1000), M_PI, 1e-5);
}

TEST(InscribedPolygon, AutoEntryGivesTheLastPolygon) {
    struct Case {
        QString entry;
        std::optional<int> lastSides; // below 3: no polygon; none: refused
    };
    // Fractions are cut off, so 5.5 gives 5, and accepted entries below 3 come back as 2, however
    // far below they are. The upper limit applies to the entry as typed: 32767.5 is refused
    // although its whole part would fit. An entry too small for a double still counts as a number,
    // one too large does not.
    const Case cases[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral("5.5"), 5},
        {QStringLiteral("1000"), 1000},
        {QStringLiteral("１００"), 100},
        {QStringLiteral("2"), 2},
        {QStringLiteral("2.99"), 2},
        {QStringLiteral("0"), 2},
        {QStringLiteral("-1"), 2},
        {QStringLiteral("-1e300"), 2},
        {QStringLiteral("1e-400"), 2},
        {QStringLiteral("1e400"), std::nullopt},
        {QStringLiteral("32767"), 32767},
        {QStringLiteral("32767.5"), std::nullopt},
        {QStringLiteral("32768"), std::nullopt},
        {QStringLiteral("1e9"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(polygon::lastSidesOf(c.entry), c.lastSides);
    }
}

TEST(MonteCarlo, PointsOnTheCircleCountAsInside) {
    struct Case {
        int x, y;
        bool inside;
    };
    // The centre is (1500, 1500) and the radius 1000. (2100, 2300) lies exactly on the circle, as
    // 600² + 800² = 1000²; one unit further out, 601² + 800² = 1001201 is already over 1000000.
    const Case cases[] = {
        {2500, 1500, true},  {1500, 500, true},  {2100, 2300, true}, // on the circle
        {1500, 1500, true},  {500, 500, false},  {2500, 2500, false},
        {2101, 2300, false}, {2099, 2300, true}, {500, 1500, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(montecarlo::insideCircle({c.x, c.y}), c.inside) << c.x << ", " << c.y;
}

TEST(MonteCarlo, RandomNumbersSpanTheWholeSquare) {
    // The expected values follow from 500 + 2001·r taken down. The factor is 2001 and not 2000
    // because both edges, 500 and 2500, belong to the square.
    const montecarlo::GridPoint low = montecarlo::pointFrom(0.0, 0.0);
    const montecarlo::GridPoint high = montecarlo::pointFrom(0.9999999999, 0.9999999999);
    const montecarlo::GridPoint middle = montecarlo::pointFrom(0.5, 0.4997);
    EXPECT_EQ(low.x, 500);
    EXPECT_EQ(low.y, 500);
    EXPECT_EQ(high.x, 2500);
    EXPECT_EQ(high.y, 2500);
    EXPECT_EQ(middle.x, 1500); // 1500.5 taken down
    // 2001 · 0.4997 + 500 = 1499.8997, so rounding to nearest would wrongly give 1500.
    EXPECT_EQ(middle.y, 1499);
    EXPECT_EQ(numtext::pattern14(montecarlo::piEstimate(0, 7)), QStringLiteral(".00000000000000"));
    EXPECT_EQ(numtext::pattern14(montecarlo::piEstimate(7, 7)), QStringLiteral("4.00000000000000"));
    // Four times the share of hits: 4 · 45 / 57 = 3.157894..., rounded at the fourteenth decimal.
    EXPECT_EQ(numtext::pattern14(montecarlo::piEstimate(45, 57)),
              QStringLiteral("3.15789473684211"));
}

TEST(BuffonNeedle, CrossingIsOnTheClosedRange) {
    struct Case {
        int y1, y2;
        bool crosses;
    };
    // The ruled lines lie at multiples of 500. A needle crosses when one of them falls between its
    // ends or on an end, whichever end comes first, so 2499 to 2500 counts and 250 to 499 does
    // not.
    const Case cases[] = {
        {480, 520, true},   {520, 480, true},    {500, 700, true},   {700, 500, true},
        {1000, 1000, true}, {510, 740, false},   {250, 499, false},  {2501, 2750, false},
        {2499, 2500, true}, {1001, 1001, false}, {1499, 1751, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buffon::crosses(c.y1, c.y2), c.crosses) << c.y1 << " to " << c.y2;
    // The estimate is needles over crossings, without a factor: a needle of 250 is half the line
    // spacing of 500, which makes the chance of crossing 1/π.
    EXPECT_EQ(numtext::pattern14(buffon::piEstimate(30, 10)), QStringLiteral("3.00000000000000"));
    EXPECT_EQ(numtext::pattern14(buffon::piEstimate(22, 7)), QStringLiteral("3.14285714285714"));
}

TEST(BuffonNeedle, FourRandomNumbersInTheirOrder) {
    // r1 the first end's x, r2 its y, r3 the other end's horizontal reach, r4 its vertical.
    const buffon::Needle a = buffon::needleFrom(0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(a.x1, 0);
    EXPECT_EQ(a.y1, 250);
    EXPECT_EQ(a.x2, 250); // cos 0
    EXPECT_EQ(a.y2, 250); // sin 0

    const buffon::Needle b = buffon::needleFrom(0.9999999999, 0.9999999999, 0.5, 0.25);
    // The ends of both ranges can occur: x1 runs from 0 to 3000 and y1 from 250 to 2750, which
    // leaves room for a whole needle above and below.
    EXPECT_EQ(b.x1, 3000);
    EXPECT_EQ(b.y1, 2750);
    // With π taken as 3.141592 the half and quarter turns fall just short: the cosine is a
    // hair above -1 and the sine a hair below 1, and both are taken down.
    EXPECT_EQ(b.x2, 3000 - 250);
    EXPECT_EQ(b.y2, 2750 + 249);

    const buffon::Needle c = buffon::needleFrom(0.5, 0.5, 0.25, 0.75);
    EXPECT_EQ(c.x1, 1500);       // 1500.5 taken down
    EXPECT_EQ(c.y1, 1500);       // 1500.5 taken down
    EXPECT_EQ(c.x2, 1500);       // a quarter turn: cos is a hair above 0
    EXPECT_EQ(c.y2, 1500 - 250); // three quarters: sin a hair above -1, taken down
}

TEST(CountEntry, RangeAndRounding) {
    struct Case {
        QString entry;
        std::optional<int> count;
    };
    // The limits apply before rounding, so 9.99 is refused although it would round to 10. Halves
    // go to the even neighbour: 10.5 gives 10, 11.5 gives 12.
    const Case cases[] = {
        {QStringLiteral("9"), std::nullopt}, {QStringLiteral("10"), 10},
        {QStringLiteral("10000"), 10000},    {QStringLiteral("10001"), std::nullopt},
        {QString(), std::nullopt},           {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("１００"), 100},     {QStringLiteral("10.5"), 10},
        {QStringLiteral("11.5"), 12},        {QStringLiteral("9.99"), std::nullopt},
        {QStringLiteral("0100"), 100},       {QStringLiteral("1e-400"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const std::optional<CountEntry> read = readCount(c.entry, 10, 10000);
        EXPECT_EQ(read ? std::optional<int>(read->count) : std::nullopt, c.count);
    }
    // The unrounded value is kept beside the count, because the trials label shows the entry as
    // typed.
    EXPECT_EQ(readCount(QStringLiteral("10.5"), 10, 10000)->value, 10.5);
}

TEST(TrialFrames, ShortRunsShowATrialAFrameLongOnesLastThreeHundredFrames) {
    struct Case {
        long long trials;
        long long frames;
        long long mostInAFrame; // ⌈trials / 300⌉
    };
    // With 301 trials one frame takes 2 and the other 299 take 1; with 10000, 100 frames take 34
    // and 200 take 33.
    const Case cases[] = {
        {1, 1, 1},     {10, 10, 1},   {100, 100, 1},    {300, 300, 1},
        {301, 300, 2}, {599, 300, 2}, {10000, 300, 34}, {20000, 300, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trials);
        const TrialFrames frames(c.trials);
        EXPECT_EQ(frames.frames(), c.frames);
        long long started = 0;
        long long inThisFrame = 0;
        long long most = 0;
        long long fewest = c.trials;
        for (long long t = 1; t <= c.trials; ++t) {
            if (frames.startsFrame(t)) {
                // The first trial opens a frame with none before it, and the zero count at that
                // point must not become the minimum.
                if (t > 1)
                    fewest = std::min(fewest, inThisFrame);
                ++started;
                inThisFrame = 0;
            }
            most = std::max(most, ++inThisFrame);
        }
        // The last frame has no successor to close it, so its size is taken in here.
        fewest = std::min(fewest, inThisFrame);
        EXPECT_EQ(started, c.frames);
        EXPECT_EQ(most, c.mostInAFrame);
        EXPECT_GE(fewest, most - 1); // spread evenly
    }
}

} // namespace
