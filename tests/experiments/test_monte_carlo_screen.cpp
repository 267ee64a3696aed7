#include "experiments/ExperimentFixture.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/QBColor.h"

#include "experiments/MonteCarloFigure.h"

#include <cmath>
#include <random>

namespace {

const QString hint = QStringLiteral("［中止］をクリックすると止まります．．．");
// Exit, Menu and Experiment: after a run and after a refused entry.
const QString afterRun = QStringLiteral("exitButton experimentButton menuButton");

const QColor lightBlue = qbColor(9);
const QColor lightRed = qbColor(12);
const QColor green = qbColor(2);
const QColor white = Qt::white;

// The random number that puts a point at this whole-number coordinate.
double toward(int coordinate) {
    return (coordinate - 500 + 0.5) / 2001;
}

class MonteCarloScreenTest : public ExperimentTest {
protected:
    void SetUp() override {
        open(ScreenId::MonteCarlo);
        click("explainButton");
        services.clearLog();
    }

    void placeAt(std::initializer_list<QPoint> points) {
        for (QPoint p : points)
            services.randomValues.insert(services.randomValues.end(),
                                         {toward(p.x()), toward(p.y())});
    }

    void run(const QString& entry) {
        services.inputAnswers = {entry};
        click("experimentButton");
    }
};

TEST_F(MonteCarloScreenTest, ExplanationOpensTheExperiment) {
    EXPECT_EQ(enabledButtons(), QStringLiteral("exitButton experimentButton menuButton"));
    EXPECT_EQ(services.cues(), QStringList());
    const auto& lines = picture().printedLines();
    ASSERT_EQ(lines.size(), 18u); // 22 runs, four of them continued on their line
    EXPECT_EQ(lines[2], (PrintedLine{{QStringLiteral("　　方法を"), 0, 12},
                                     {QStringLiteral("モンテカルロ法"), 12, 12},
                                     {QStringLiteral("といいます。"), 0, 12}}));
    EXPECT_EQ(lines[11].back().text, QStringLiteral("　･･･････　①")); // seven dots here
}

TEST_F(MonteCarloScreenTest, EntryValidation) {
    expectCountEntries(*this,
                       {
                           {QStringLiteral("9"), ""},
                           {QStringLiteral("10"), "打った点の総数＝ 10 /  10"},
                           // 300 frames of 33 or 34 points: Stop at the twelfth pump.
                           {QStringLiteral("10000"), "打った点の総数＝ 367 /  10000"},
                           {QStringLiteral("10001"), ""},
                           {QString(), ""},
                           {std::nullopt, ""},
                           {QStringLiteral("abc"), ""},
                           {QStringLiteral("1e-400"), ""},
                           {QStringLiteral("１００"), "打った点の総数＝ 11 /  100"},
                           {QStringLiteral("10.5"), "打った点の総数＝ 10 /  10.5"},
                           {QStringLiteral("11.5"), "打った点の総数＝ 11 /  11.5"},
                           {QStringLiteral("0100"), "打った点の総数＝ 11 /  100"},
                       },
                       QStringLiteral("打つ点の個数の設定"));
}

TEST_F(MonteCarloScreenTest, ElevenAndAHalfRunsTwelvePoints) {
    run(QStringLiteral("11.5"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("打った点の総数＝ 12 /  11.5"));
    EXPECT_EQ(services.pumps(), 12);
}

TEST_F(MonteCarloScreenTest, TenAndAHalfRunsTenPointsEachAfterAFrameAPumpAndAReseed) {
    QList<int> framedAtPump;
    services.onPump = [&](int) {
        // The frame is drawn again before every pump, over the points so far.
        framedAtPump << (picture().pixelAt({1000, 500}) == lightBlue);
        EXPECT_EQ(screen().mousePointer(), 13);
        EXPECT_EQ(enabledButtons(), QStringLiteral("stopButton"));
        EXPECT_EQ(caption("hintLabel"), hint);
    };
    run(QStringLiteral("10.5"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("打った点の総数＝ 10 /  10.5"));
    EXPECT_EQ(services.pumps(), 10);
    EXPECT_EQ(framedAtPump, QList<int>(10, 1));
    EXPECT_EQ(services.seeds(), QStringList(10, QStringLiteral("36000")));
    EXPECT_EQ(services.cues(), (QStringList{QStringLiteral("MonteCarlo Button"),
                                            QStringLiteral("MonteCarlo Finish")}));
    // A run that ended by itself leaves its hint.
    EXPECT_EQ(caption("hintLabel"), hint);
    EXPECT_EQ(enabledButtons(), afterRun);
    EXPECT_EQ(screen().mousePointer(), 0);
}

TEST_F(MonteCarloScreenTest, PointsOnTheCircleCountInsideInLightRed) {
    // Three points on the circle, then a corner, then the centre.
    placeAt({{2500, 1500}, {1500, 500}, {2100, 2300}, {600, 600}, {1500, 1500}});
    QStringList seen;
    services.onPump = [&](int k) {
        seen << caption("hitsLabel") + u'|' + caption("estimateLabel");
        if (k == 5)
            click("stopButton");
    };
    run(QStringLiteral("10"));
    EXPECT_EQ(seen, (QStringList{
                        QStringLiteral("|"),
                        QStringLiteral("円の内に入った点の個数＝ 1|π＝4.00000000000000"),
                        QStringLiteral("円の内に入った点の個数＝ 2|π＝4.00000000000000"),
                        QStringLiteral("円の内に入った点の個数＝ 3|π＝4.00000000000000"),
                        QStringLiteral("円の内に入った点の個数＝ 3|π＝3.00000000000000"),
                    }));
    // The corner point was the last one placed: a green dot over nothing else.
    EXPECT_EQ(picture().pixelAt({600, 600}), green);
}

TEST_F(MonteCarloScreenTest, NoPointInsideYetReadsZero) {
    placeAt({{500, 500}, {2500, 2500}});
    stopAtPump(3);
    run(QStringLiteral("100"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("打った点の総数＝ 2 /  100"));
    EXPECT_EQ(caption("hitsLabel"), QStringLiteral("円の内に入った点の個数＝ 0"));
    EXPECT_EQ(caption("estimateLabel"), QStringLiteral("π＝.00000000000000"));
}

TEST_F(MonteCarloScreenTest, DrawsTheFrameInLightBlueAndTheLastPointOverIt) {
    for (int k = 0; k < 9; ++k)
        placeAt({{1400, 1400}});
    placeAt({{2100, 2300}});
    run(QStringLiteral("10"));
    // The square's left edge, 500 units in at 1.745 twips a unit, is pixel column 58; its
    // top edge, at 1.625 twips a unit, is row 54.
    const QImage image = picture().image();
    EXPECT_EQ(image.pixelColor(58, 150), lightBlue);
    EXPECT_EQ(image.pixelColor(150, 54), lightBlue);
    EXPECT_EQ(picture().pixelAt({2500, 1000}), lightBlue);
    // The circle's dotted outline, 45° round from its rightmost point.
    EXPECT_TRUE(colourNear(picture(), {1500 + 1000 * std::cos(0.79), 1500 + 1000 * std::sin(0.79)},
                           lightBlue, 10));
    // The point on the circle was placed after the frame: a light-red dot over the outline.
    EXPECT_EQ(picture().pixelAt({2100, 2300}), lightRed);
    EXPECT_EQ(picture().pixelAt({1400, 1400}), lightRed);
    EXPECT_EQ(picture().pixelAt({1500, 1500}), white);
    EXPECT_EQ(picture().pixelAt({200, 200}), white);
}

TEST_F(MonteCarloScreenTest, StopKeepsThePreviousPointInTheLabels) {
    stopAtPump(4);
    run(QStringLiteral("100"));
    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("打った点の総数＝ 3 /  100"));
    EXPECT_EQ(caption("hintLabel"), QString());
    EXPECT_EQ(services.seeds().size(), 3); // the stopped pass draws no point
    EXPECT_EQ(services.cues(),
              (QStringList{QStringLiteral("MonteCarlo Button"), QStringLiteral("MonteCarlo Button"),
                           QStringLiteral("MonteCarlo Finish")}));
    EXPECT_EQ(enabledButtons(), afterRun);
    EXPECT_EQ(screen().mousePointer(), 0);
    EXPECT_EQ(picture().pixelAt({1000, 500}), lightBlue); // the frame of the stopped pass

    // A new run starts from an empty picture.
    placeAt({{600, 600}});
    stopAtPump(1);
    run(QStringLiteral("100"));
    EXPECT_EQ(caption("trialsLabel"), QString());
    services.onPump = nullptr;
    EXPECT_EQ(picture().pixelAt({1000, 500}), lightBlue);
    EXPECT_EQ(picture().pixelAt({600, 600}), white);
}

TEST_F(MonteCarloScreenTest, RefusedEntryLeavesThePreviousDrawing) {
    placeAt({{600, 600}});
    run(QStringLiteral("10"));
    run(QStringLiteral("9"));
    EXPECT_EQ(services.pumps(), 10);
    EXPECT_EQ(picture().pixelAt({1000, 500}), lightBlue);
    EXPECT_EQ(caption("trialsLabel"), QString());
    EXPECT_EQ(caption("hintLabel"), hint);
}

TEST_F(MonteCarloScreenTest, MenuBlanksThePictureAndAReturnClearsTheCounts) {
    run(QStringLiteral("10"));
    leaveAndReturn();
    EXPECT_EQ(picture().pixelAt({1000, 500}), white);
    for (const char* name : {"trialsLabel", "hitsLabel", "estimateLabel"})
        EXPECT_EQ(caption(name), QString()) << name;
    EXPECT_EQ(caption("hintLabel"), hint); // kept across visits until a run is stopped
    EXPECT_EQ(enabledButtons(), QStringLiteral("exitButton explainButton menuButton"));
}

TEST_F(MonteCarloScreenTest, LongRunShowsFramesOfPointsAndEndsAsIfEachWereDrawnAlone) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<montecarlo::GridPoint> points;
    int inside = 0;
    for (int k = 0; k < 1000; ++k) {
        const double r1 = uniform(generator);
        const double r2 = uniform(generator);
        services.randomValues.insert(services.randomValues.end(), {r1, r2});
        points.push_back(montecarlo::pointFrom(r1, r2));
        inside += montecarlo::insideCircle(points.back()) ? 1 : 0;
    }
    QStringList seen;
    services.onPump = [&](int) { seen << caption("trialsLabel"); };
    run(QStringLiteral("1000"));

    // One pump a frame, 300 frames of 3 or 4 points; each shows the last point of its frame.
    ASSERT_EQ(services.pumps(), 300);
    EXPECT_EQ(seen[1], QStringLiteral("打った点の総数＝ 4 /  1000"));
    EXPECT_EQ(seen[2], QStringLiteral("打った点の総数＝ 7 /  1000"));
    EXPECT_EQ(seen.last(), QStringLiteral("打った点の総数＝ 997 /  1000"));
    EXPECT_EQ(services.seeds().size(), 1000);

    EXPECT_EQ(caption("trialsLabel"), QStringLiteral("打った点の総数＝ 1000 /  1000"));
    EXPECT_EQ(caption("hitsLabel"),
              QStringLiteral("円の内に入った点の個数＝ ") + QString::number(inside));
    EXPECT_EQ(caption("estimateLabel"),
              QStringLiteral("π＝") + QString::number(4.0 * inside / 1000, 'f', 14));
    const QImage paced = picture().image();
    picture().cls();
    for (const montecarlo::GridPoint& p : points) {
        montecarlo::drawFrame(picture());
        montecarlo::drawPoint(picture(), p, montecarlo::insideCircle(p));
    }
    EXPECT_EQ(picture().image(), paced);
}

} // namespace
