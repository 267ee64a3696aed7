/*
 * Plays whole runs of the needle experiment on its screen and checks labels, buttons, cues, pumps
 * and drawn pixels. drop() queues the random numbers that put needles at chosen places, and run()
 * answers the dialog and clicks the button, returning when the run is over. Needles and pump hooks
 * therefore have to be set up before run(). What the screen shows during a run is seen only from
 * inside the hook, where the labels still lag behind the needle about to be dropped.
 */
#include "experiments/ExperimentFixture.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/QBColor.h"

#include <cmath>

namespace {

const QString hint = QStringLiteral("［中止］をクリックすると止まります．．．");
// The same three buttons are enabled once the explanation has been shown and again after a run,
// whether it ended by itself, was stopped or was refused.
const QString afterRun = QStringLiteral("exitButton experimentButton menuButton");

const QColor lightBlue = qbColor(9);
const QColor lightRed = qbColor(12);
const QColor green = qbColor(2);
const QColor white = Qt::white;

// The needles are thrown with π taken as 3.141592.
constexpr double piAsThrown = 3.141592;

// A needle from (x1, y1) with its other end `dy` units below (above when negative) and
// `dx` units across, 0 or 250.
struct Throw {
    // For drop() to work out its numbers, y1 has to lie between 250 and 2750 and dy between -250
    // and 249; beyond that the arcsine has no value.
    int x1, y1, dy;
    bool across = false;
};

class BuffonNeedleScreenTest : public ExperimentTest {
protected:
    // The experiment button is enabled only after the explanation. The log is cleared again so
    // that the cue of this click does not appear in the cue lists the tests compare.
    void SetUp() override {
        open(ScreenId::BuffonNeedle);
        click("explainButton");
        services.clearLog();
    }

    // The four random numbers of each needle, in the order they are drawn.
    void drop(std::initializer_list<Throw> needles) {
        // Works backwards from the wanted coordinates to the random numbers. The added half aims
        // at the middle of the interval that is taken down to the wanted unit, so small
        // floating-point errors cannot shift the needle.
        for (const Throw& t : needles) {
            const double r1 = (t.x1 + 0.5) / 3001;
            const double r2 = (t.y1 - 250 + 0.5) / 2501;
            // cos(2·r3·c): 1 at r3 = 0; a hair above 0 at a quarter turn, taken down to 0.
            const double r3 = t.across ? 0.0 : 0.25;
            // Solves 250·sin(2·r4·π) = dy + 0.5 for r4. For dy = 40 that is asin(0.162) /
            // 6.283184, about 0.0259.
            const double turn = std::asin((t.dy + 0.5) / 250) / (2 * piAsThrown);
            // A random number cannot be negative, so a needle pointing up uses the same angle one
            // full turn later.
            const double r4 = turn >= 0 ? turn : 1 + turn;
            services.randomValues.insert(services.randomValues.end(), {r1, r2, r3, r4});
        }
    }

    void run(const QString& entry) {
        services.inputAnswers = {entry};
        click("experimentButton");
    }
};

TEST_F(BuffonNeedleScreenTest, ExplanationOpensTheExperiment) {
    EXPECT_EQ(enabledButtons(), afterRun);
    const auto& lines = picture().printedLines();
    ASSERT_EQ(lines.size(), 21u); // 26 runs, five of them continued on their line
    // The name is printed in light red (12) and the sentence goes on in black (0) on the same
    // line.
    EXPECT_EQ(lines[1], (PrintedLine{{QStringLiteral("　　　ビュホン"), 12, 12},
                                     {QStringLiteral("(Buffon 1707-1788)は、針を投げて"), 0, 12}}));
    EXPECT_EQ(lines[15], (PrintedLine{{QStringLiteral("　＜①の証明の概略＞"), 9, 12}}));
    EXPECT_EQ(lines[20].size(), 2u);
}

TEST_F(BuffonNeedleScreenTest, EntryValidation) {
    // Stop comes at the twelfth pump. Ten needles end before it; 100 are dropped one a frame, so
    // 11 are counted by then. 10.5 runs 10 needles but the label repeats the entry, and 11.5
    // rounds to 12, whose last needle meets the stop and stays uncounted.
    expectCountEntries(*this,
                       {
                           {QStringLiteral("9"), ""},
                           {QStringLiteral("10"), "落とした針の総数＝ 10 /  10"},
                           // 300 frames of 66 or 67 needles: the needle dropped with the
                           // twelfth pump is drawn, the labels count the frames before it.
                           {QStringLiteral("20000"), "落とした針の総数＝ 734 /  20000"},
                           {QStringLiteral("20001"), ""},
                           {QString(), ""},
                           {std::nullopt, ""},
                           {QStringLiteral("abc"), ""},
                           {QStringLiteral("１００"), "落とした針の総数＝ 11 /  100"},
                           {QStringLiteral("10.5"), "落とした針の総数＝ 10 /  10.5"},
                           {QStringLiteral("11.5"), "落とした針の総数＝ 11 /  11.5"},
                       },
                       QStringLiteral("落とす針の本数の設定"));
}

TEST_F(BuffonNeedleScreenTest, CrossingOnTheClosedRangeInLightRedAndMissesInGreen) {
    drop({{300, 480, 40},        // 480 to 520: crosses
          {800, 500, 200},       // 500 to 700: touches
          {1300, 1000, 0, true}, // level on the line at 1000
          {1800, 510, 230},      // 510 to 740: misses
          {2300, 250, 249}});    // 250 to 499: misses
    // Fills the run up to 10 needles, the smallest entry accepted, with needles from 1250 to 1260
    // that touch no line and add no hits.
    for (int k = 0; k < 5; ++k)
        drop({{2900, 1250, 10}}); // far from the others, between two lines
    run(QStringLiteral("10"));
    EXPECT_EQ(caption("hitsLabel"), QStringLiteral("直線と交わった針の本数＝ 3"));
    EXPECT_TRUE(colourNear(picture(), {300, 500}, lightRed, 3));
    // Looks at the middle of the needle, away from the line at 500 where it begins.
    EXPECT_TRUE(colourNear(picture(), {800, 600}, lightRed, 3));
    // The needle runs from x 1300 to 1550 along the line itself, so light red here shows that
    // needles are drawn after the ruling.
    EXPECT_EQ(picture().pixelAt({1425, 1000}), lightRed); // over the ruled line
    EXPECT_TRUE(colourNear(picture(), {1800, 625}, green, 3));
    EXPECT_TRUE(colourNear(picture(), {2300, 375}, green, 3));
    EXPECT_FALSE(colourNear(picture(), {1800, 625}, lightRed, 3));
}

TEST_F(BuffonNeedleScreenTest, CountsTheCrossingsAndLeavesPiEmptyUntilTheFirst) {
    drop({{300, 510, 230}, {800, 250, 249}, {1300, 480, 40}, {1800, 1000, 0, true}});
    QStringList seen;
    // Each entry is taken before the needle of that pump is counted, so seen[k] holds the labels
    // after k needles and seen[0] those before the first.
    services.onPump = [&](int) {
        seen << caption("trialsLabel") + u'|' + caption("hitsLabel") + u'|' +
                    caption("estimateLabel");
    };
    run(QStringLiteral("10"));
    ASSERT_GE(seen.size(), 5);
    // The first two needles miss. With no crossing there is nothing to divide by, so the estimate
    // stays empty; the third gives 3/1 and the fourth 4/2.
    EXPECT_EQ(seen[1], QStringLiteral("落とした針の総数＝ 1 /  10|直線と交わった針の本数＝ 0|"));
    EXPECT_EQ(seen[2], QStringLiteral("落とした針の総数＝ 2 /  10|直線と交わった針の本数＝ 0|"));
    EXPECT_EQ(seen[3],
              QStringLiteral(
                  "落とした針の総数＝ 3 /  10|直線と交わった針の本数＝ 1|π＝3.00000000000000"));
    EXPECT_EQ(seen[4],
              QStringLiteral(
                  "落とした針の総数＝ 4 /  10|直線と交わった針の本数＝ 2|π＝2.00000000000000"));
}

TEST_F(BuffonNeedleScreenTest, ThirtyNeedlesWithTenCrossingsEstimateThree) {
    // Each third needle, starting with the first, runs from 480 to 520 and crosses; the others run
    // from 510 to 740 and miss. That makes 10 crossings in 30 and an estimate of 30/10.
    for (int k = 0; k < 30; ++k)
        drop({k % 3 == 0 ? Throw{100 * k, 480, 40} : Throw{100 * k, 510, 230}});
    run(QStringLiteral("30"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("落とした針の総数＝ 30 /  30"));
    EXPECT_EQ(caption("hitsLabel"), QStringLiteral("直線と交わった針の本数＝ 10"));
    EXPECT_EQ(caption("estimateLabel"), QStringLiteral("π＝3.00000000000000"));
    // Up to 300 needles each get a frame of their own, so there are as many pumps as needles.
    EXPECT_EQ(services.pumps(), 30);
    EXPECT_EQ(services.seeds().size(), 30); // re-seeded from the clock before every needle
    // A run that ends by itself also empties the hint.
    EXPECT_EQ(caption("hintLabel"), QString());
    EXPECT_EQ(services.cues(), (QStringList{QStringLiteral("BuffonNeedle Button"),
                                            QStringLiteral("BuffonNeedle Finish")}));
}

TEST_F(BuffonNeedleScreenTest, RulesTheLinesInLightBlueOncePerRun) {
    drop({{300, 510, 230}});
    // These checks run inside the hook because the pointer, the stop button and the hint take
    // these values only while the run is going on.
    services.onPump = [&](int) {
        EXPECT_EQ(screen().mousePointer(), 13);
        EXPECT_EQ(enabledButtons(), QStringLiteral("stopButton"));
        EXPECT_EQ(caption("hintLabel"), hint);
    };
    run(QStringLiteral("10"));
    // y = 1500 units at 1.745 twips a unit is pixel row 174.
    const QImage image = picture().image();
    // 1500 · 1.745 = 2617.5 twips, and at 15 twips a pixel that is 174.5, inside row 174.
    for (int x : {0, 100, 300})
        EXPECT_EQ(image.pixelColor(x, 174), lightBlue) << x;
    for (int y : {500, 1000, 2000, 2500})
        EXPECT_EQ(picture().pixelAt({2950, double(y)}), lightBlue) << y;
    EXPECT_EQ(picture().pixelAt({2950, 750}), white);
}

TEST_F(BuffonNeedleScreenTest, StopKeepsTheLastNeedleDrawnButOutOfTheLabels) {
    // The only crossing needle is the fourth, the one dropped as Stop arrives. Its colour shows in
    // the picture while the hits label still says 0, which tells drawing and counting apart.
    drop({{300, 510, 230}, {800, 510, 230}, {1300, 510, 230}, {1800, 480, 40}});
    stopAtPump(4);
    run(QStringLiteral("100"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("落とした針の総数＝ 3 /  100"));
    EXPECT_EQ(caption("hitsLabel"), QStringLiteral("直線と交わった針の本数＝ 0"));
    EXPECT_EQ(caption("estimateLabel"), QString());
    EXPECT_EQ(caption("hintLabel"), QString());
    EXPECT_TRUE(colourNear(picture(), {1800, 500}, lightRed, 3)); // the fourth, crossing
    // One cue for the experiment button, one for Stop, then the finished cue, which a stopped run
    // gives as well.
    EXPECT_EQ(services.cues(), (QStringList{QStringLiteral("BuffonNeedle Button"),
                                            QStringLiteral("BuffonNeedle Button"),
                                            QStringLiteral("BuffonNeedle Finish")}));
    EXPECT_EQ(enabledButtons(), afterRun);
    EXPECT_EQ(screen().mousePointer(), 0);
}

TEST_F(BuffonNeedleScreenTest, RefusedEntryLeavesThePreviousDrawing) {
    drop({{300, 480, 40}});
    run(QStringLiteral("10"));
    // 20001 is one over the limit. The labels are emptied even so, but the picture of the run
    // before stays.
    run(QStringLiteral("20001"));
    EXPECT_TRUE(colourNear(picture(), {300, 500}, lightRed, 3));
    EXPECT_EQ(caption("trialsLabel"), QString());
    EXPECT_EQ(enabledButtons(), afterRun);
}

TEST_F(BuffonNeedleScreenTest, MenuBlanksThePictureAndAReturnClearsAllFourLabels) {
    stopAtPump(3);
    run(QStringLiteral("100"));
    services.onPump = nullptr;
    leaveAndReturn();
    // This point lies on the ruled line at 1500, so white means the ruling has gone too.
    EXPECT_EQ(picture().pixelAt({2950, 1500}), white);
    for (const char* name : {"trialsLabel", "hitsLabel", "estimateLabel", "hintLabel"})
        EXPECT_EQ(caption(name), QString()) << name;
    // The experiment button is disabled again: a returning visitor has to open the explanation
    // first.
    EXPECT_EQ(enabledButtons(), QStringLiteral("exitButton explainButton menuButton"));
}

TEST_F(BuffonNeedleScreenTest, LongRunPumpsOnceAFrameAndDropsEveryNeedle) {
    for (int k = 0; k < 1000; ++k)
        drop({k % 3 == 0 ? Throw{3 * k, 480, 40} : Throw{3 * k, 510, 230}});
    QStringList seen;
    services.onPump = [&](int) { seen << caption("trialsLabel") + u'|' + caption("hitsLabel"); };
    run(QStringLiteral("1000"));
    // 300 frames of 3 or 4 needles; the labels show the last needle of the frame before.
    ASSERT_EQ(services.pumps(), 300);
    // The first frame holds needles 0 to 3, of which 0 and 3 cross.
    EXPECT_EQ(seen[1], QStringLiteral("落とした針の総数＝ 4 /  1000|直線と交わった針の本数＝ 2"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("落とした針の総数＝ 1000 /  1000"));
    // The multiples of 3 from 0 to 999 number 334, and 1000/334 = 2.994011...
    EXPECT_EQ(caption("hitsLabel"), QStringLiteral("直線と交わった針の本数＝ 334"));
    EXPECT_EQ(caption("estimateLabel"), QStringLiteral("π＝2.99401197604790"));
    // Seeding goes by needle and not by frame, so it happens 1000 times against 300 pumps.
    EXPECT_EQ(services.seeds().size(), 1000);
}

} // namespace
