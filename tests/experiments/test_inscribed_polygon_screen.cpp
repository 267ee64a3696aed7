#include "experiments/ExperimentFixture.h"
#include "platform/Controls.h"
#include "platform/PictureSurface.h"
#include "platform/QBColor.h"

#include <cmath>

namespace {

// Exit, Menu and Explanation: what every visit starts with.
const QString onArrival = QStringLiteral("Command1 Command3 Command6");
// Exit, Menu, Auto and Manual: after any Auto click that comes back.
const QString afterAuto = QStringLiteral("Command1 Command2 Command3 Command5");

const QColor blue = qbColor(1);
const QColor lightRed = qbColor(12);
const QColor white = Qt::white;

class InscribedPolygonScreenTest : public ExperimentTest {
protected:
    void SetUp() override { open(ScreenId::InscribedPolygon); }

    // Explanation, then Manual up to the 11-gon, which offers Auto.
    void stepToAuto() {
        click("Command6");
        for (int k = 0; k < 9; ++k)
            click("Command5");
        services.clearLog();
    }

    // A vertex of the polygon with this many sides, counted from the one at angle 0.
    static QPointF vertex(int sides, int k) {
        const double angle = 6.28318530717958 / sides * k;
        return {200 * std::cos(angle) + 320, 200 * std::sin(angle) + 320};
    }
    static QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }

    // The polygon's sides are light red, and nothing of it lies where another polygon would.
    bool showsPolygon(int sides) {
        for (int k = 0; k < sides; ++k)
            if (!colourNear(picture(), midpoint(vertex(sides, k), vertex(sides, k + 1)), lightRed,
                            1.5))
                return false;
        return true;
    }
};

TEST_F(InscribedPolygonScreenTest, ArrivalOffersOnlyTheExplanation) {
    EXPECT_EQ(enabledButtons(), onArrival);
    EXPECT_EQ(screen().palette().color(QPalette::Window), QColor(192, 192, 192));
    click("Command6");
    EXPECT_EQ(enabledButtons(), QStringLiteral("Command1 Command3 Command5"));
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("InscribedPolygon Button")});

    const auto& lines = picture().printedLines();
    ASSERT_EQ(lines.size(), 17u); // 20 runs, three of them continued on their line
    EXPECT_TRUE(lines[0].empty());
    // The formula in light red, its number continued in black on the same line.
    ASSERT_EQ(lines[6].size(), 2u);
    EXPECT_EQ(lines[6][0], (PrintedRun{QStringLiteral("　　　　ｓ＝２πｒ"), 12, 12}));
    EXPECT_EQ(lines[6][1], (PrintedRun{QStringLiteral("　･･････････　①"), 0, 12}));
    EXPECT_EQ(lines[16], (PrintedLine{{QStringLiteral("　　がわかるというわけです。"), 0, 12}}));
}

TEST_F(InscribedPolygonScreenTest, ManualStepsFromTheTriangleAndOffersAutoPastTheDecagon) {
    click("Command6");
    services.clearLog();
    QStringList sides, estimates;
    for (int k = 0; k < 9; ++k) {
        click("Command5");
        sides << caption("Label1");
        estimates << caption("Label2");
        EXPECT_EQ(button("Command2")->isEnabled(), k == 8) << caption("Label1").toStdString();
    }
    EXPECT_EQ(sides.first(), QStringLiteral("正 3角形"));
    EXPECT_EQ(sides.last(), QStringLiteral("正 11角形"));
    EXPECT_EQ(estimates[1], QStringLiteral("πの近似値＝ 2.82842712474619"));
    EXPECT_EQ(estimates[3], QStringLiteral("πの近似値＝ 3"));
    EXPECT_EQ(services.cues().size(), 9);
    EXPECT_EQ(services.pumps(), 0);
    EXPECT_TRUE(showsPolygon(11));
    EXPECT_FALSE(showsPolygon(10)); // each step starts from a cleared surface
}

TEST_F(InscribedPolygonScreenTest, DrawsTheCircleInBlueAndTheTriangleInLightRed) {
    click("Command6");
    click("Command5");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 3角形"));
    EXPECT_TRUE(showsPolygon(3));
    // The circle: 200 units round (320, 320), one unit 8.0390625 twips. Its leftmost point
    // lies at (120, 320) units, pixel (64, 171).
    EXPECT_EQ(picture().image().pixelColor(64, 171), blue);
    EXPECT_TRUE(colourNear(picture(), vertex(1, 0) + QPointF(-400, 0), blue, 1.0));
    EXPECT_TRUE(colourNear(picture(), {320, 120}, blue, 1.0));
    EXPECT_TRUE(colourNear(picture(), {320, 520}, blue, 1.0));
    // The first vertex closes the polygon in light red; the centre stays white.
    EXPECT_EQ(picture().pixelAt({520, 320}), lightRed);
    EXPECT_EQ(picture().pixelAt({320, 320}), white);
}

TEST_F(InscribedPolygonScreenTest, AutoRunsThePolygonsUpToTheEntry) {
    struct Case {
        std::optional<QString> entry; // std::nullopt: Cancel
        int polygons;                 // passes, one pump each
        const char* last;             // Label1 at the end
        bool finished;                // the run ended with the finished cue
    };
    const Case cases[] = {
        {QStringLiteral("3"), 1, "正 3角形", true},
        {QStringLiteral("5.5"), 3, "正 5角形", true},
        {QStringLiteral("１００"), 98, "正 100角形", true},
        {QStringLiteral("1000"), 998, "正 1000角形", true},
        {QStringLiteral("2"), 0, "", true},
        {QStringLiteral("0"), 0, "", true},
        {QStringLiteral("-1"), 0, "", true},
        {std::nullopt, 0, "", false},
        {QString(), 0, "", false},
        {QStringLiteral("abc"), 0, "", false},
        {QStringLiteral("32768"), 0, "", false}, // more sides than the count can hold
    };
    stepToAuto();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.value_or(QStringLiteral("(Cancel)")).toStdString());
        services.clearLog();
        services.inputAnswers = {c.entry};
        click("Command2");
        ASSERT_EQ(services.dialogs().size(), 1u);
        EXPECT_EQ(services.dialogs()[0].title, QStringLiteral("正何角形までの設定"));
        EXPECT_EQ(services.dialogs()[0].defaultText, QStringLiteral("1000"));
        EXPECT_EQ(services.pumps(), c.polygons);
        EXPECT_EQ(caption("Label1"), QString::fromUtf8(c.last));
        QStringList cues{QStringLiteral("InscribedPolygon Button")};
        if (c.finished)
            cues << QStringLiteral("InscribedPolygon Finish");
        EXPECT_EQ(services.cues(), cues);
        EXPECT_EQ(enabledButtons(), afterAuto);
        EXPECT_EQ(screen().mousePointer(), 0);
        if (c.polygons == 0) {
            EXPECT_EQ(caption("Label2"), QString());
            EXPECT_EQ(picture().pixelAt({520, 320}), white);
            EXPECT_EQ(picture().pixelAt({120, 320}), white);
        }
    }
    // The last run that drew anything ended by itself and left its hint.
    EXPECT_EQ(caption("Label3"), QStringLiteral("［中止］をクリックすると止まります．．．"));
}

TEST_F(InscribedPolygonScreenTest, AutoShowsEachPolygonAtItsPumpWithThePatternForm) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("7")};
    QStringList shown;
    QList<int> pointers;
    services.onPump = [&](int) {
        shown << caption("Label1") + u'|' + caption("Label2");
        pointers << screen().mousePointer();
        EXPECT_EQ(enabledButtons(), QStringLiteral("Command4"));
    };
    click("Command2");
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("|"),
                         QStringLiteral("正 3角形|πの近似値＝2.59807621135331"),
                         QStringLiteral("正 4角形|πの近似値＝2.82842712474619"),
                         QStringLiteral("正 5角形|πの近似値＝2.93892626146236"),
                         QStringLiteral("正 6角形|πの近似値＝3.00000000000000"),
                     }));
    EXPECT_EQ(pointers, QList<int>(5, 13));
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 7角形"));
    EXPECT_TRUE(showsPolygon(7));
}

TEST_F(InscribedPolygonScreenTest, StopKeepsTheLastPolygonAndManualGoesOnFromIt) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("1000")};
    stopAtPump(5); // after the hexagon
    click("Command2");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 6角形"));
    EXPECT_EQ(caption("Label2"), QStringLiteral("πの近似値＝3.00000000000000"));
    EXPECT_EQ(caption("Label3"), QString());
    EXPECT_TRUE(showsPolygon(6));
    EXPECT_FALSE(showsPolygon(7));
    EXPECT_EQ(services.cues(), (QStringList{QStringLiteral("InscribedPolygon Button"),
                                            QStringLiteral("InscribedPolygon Button"),
                                            QStringLiteral("InscribedPolygon Finish")}));
    EXPECT_EQ(enabledButtons(), afterAuto);
    EXPECT_EQ(screen().mousePointer(), 0);

    services.onPump = nullptr;
    click("Command5");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 7角形"));
    EXPECT_TRUE(caption("Label2").startsWith(QStringLiteral("πの近似値＝ 3.0371861738")));
    EXPECT_TRUE(showsPolygon(7));
}

TEST_F(InscribedPolygonScreenTest, ManualContinuesAfterARunThatEndedByItself) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("12")};
    click("Command2");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 12角形"));
    click("Command5");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 13角形"));
}

TEST_F(InscribedPolygonScreenTest, StopAtTheFirstPumpDrawsNothing) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("32767")}; // the most sides there can be
    stopAtPump(1);
    click("Command2");
    EXPECT_EQ(services.pumps(), 1);
    EXPECT_EQ(caption("Label1"), QString());
    EXPECT_EQ(picture().pixelAt({520, 320}), white);
    EXPECT_EQ(enabledButtons(), afterAuto);
    // Manual starts from the triangle again, as the run had set out to.
    services.onPump = nullptr;
    click("Command5");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 3角形"));
}

TEST_F(InscribedPolygonScreenTest, MenuBlanksTheSurfaceAndAReturnStartsOver) {
    stepToAuto();
    const QString sides = caption("Label1");
    const QString estimate = caption("Label2");
    leaveAndReturn();
    EXPECT_EQ(picture().pixelAt({520, 320}), white);
    EXPECT_EQ(picture().pixelAt({120, 320}), white);
    EXPECT_EQ(caption("Label1"), sides);
    EXPECT_EQ(caption("Label2"), estimate);
    EXPECT_EQ(enabledButtons(), onArrival);
    click("Command6");
    click("Command5");
    EXPECT_EQ(caption("Label1"), QStringLiteral("正 3角形"));
}

} // namespace
