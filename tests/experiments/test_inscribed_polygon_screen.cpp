#include "experiments/ExperimentFixture.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/QBColor.h"

#include <cmath>

namespace {

// Exit, Menu and Explanation: what every visit starts with.
const QString onArrival = QStringLiteral("exitButton explainButton menuButton");
// Exit, Menu, Auto and Manual: after any Auto click that comes back.
const QString afterAuto = QStringLiteral("autoButton exitButton manualButton menuButton");

const QColor blue = qbColor(1);
const QColor lightRed = qbColor(12);
const QColor white = Qt::white;

class InscribedPolygonScreenTest : public ExperimentTest {
protected:
    void SetUp() override { open(ScreenId::InscribedPolygon); }

    // Explanation, then Manual up to the 11-gon, which offers Auto.
    void stepToAuto() {
        // The first Manual click draws the triangle, so nine clicks lead to 3 + 8 = 11 sides. The
        // log is cleared last, so that cues, pumps and dialogs count from the test's own clicks.
        click("explainButton");
        for (int k = 0; k < 9; ++k)
            click("manualButton");
        services.clearLog();
    }

    // A vertex of the polygon with this many sides, counted from the one at angle 0.
    static QPointF vertex(int sides, int k) {
        // The circle has radius 200 round (320, 320). Vertex 0 is (520, 320) whatever the number
        // of sides, and k = sides comes round to it again, which lets showsPolygon() close the
        // figure without a special case.
        const double angle = 6.28318530717958 / sides * k;
        return {200 * std::cos(angle) + 320, 200 * std::sin(angle) + 320};
    }
    static QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }

    // The polygon's sides are light red, and nothing of it lies where another polygon would.
    bool showsPolygon(int sides) {
        // Side midpoints tell polygons apart where vertices may not, since vertex 0 is common to
        // them. A midpoint lies 200·cos(π / sides) from the centre: 173.2 units for the hexagon,
        // 180.2 for the heptagon. One midpoint without light red nearby is enough to answer false.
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
    click("explainButton");
    EXPECT_EQ(enabledButtons(), QStringLiteral("exitButton manualButton menuButton"));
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
    click("explainButton");
    services.clearLog();
    QStringList sides, estimates;
    for (int k = 0; k < 9; ++k) {
        click("manualButton");
        sides << caption("sidesLabel");
        estimates << caption("estimateLabel");
        // Auto must stay off up to the decagon (k = 7) and come on with the 11-gon (k = 8).
        EXPECT_EQ(button("autoButton")->isEnabled(), k == 8) << caption("sidesLabel").toStdString();
    }
    EXPECT_EQ(sides.first(), QStringLiteral("正 3角形"));
    EXPECT_EQ(sides.last(), QStringLiteral("正 11角形"));
    // The value is sides·sin(π / sides): entry 1 is the square, 4·sin 45°, and entry 3 the
    // hexagon, 6·sin 30° = 3. Manual puts a space before the number and prints a whole 3 without
    // decimals, unlike Auto's fixed fourteen.
    EXPECT_EQ(estimates[1], QStringLiteral("πの近似値＝ 2.82842712474619"));
    EXPECT_EQ(estimates[3], QStringLiteral("πの近似値＝ 3"));
    EXPECT_EQ(services.cues().size(), 9);
    // A Manual step draws at once, without pumping events.
    EXPECT_EQ(services.pumps(), 0);
    EXPECT_TRUE(showsPolygon(11));
    EXPECT_FALSE(showsPolygon(10)); // each step starts from a cleared surface
}

TEST_F(InscribedPolygonScreenTest, DrawsTheCircleInBlueAndTheTriangleInLightRed) {
    click("explainButton");
    click("manualButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 3角形"));
    EXPECT_TRUE(showsPolygon(3));
    // The circle: 200 units round (320, 320), one unit 8.0390625 twips. Its leftmost point
    // lies at (120, 320) units, pixel (64, 171).
    EXPECT_EQ(picture().image().pixelColor(64, 171), blue);
    EXPECT_TRUE(colourNear(picture(), vertex(1, 0) + QPointF(-400, 0), blue, 1.0));
    // The top and bottom of the circle. The triangle's other two corners are near (220, 493) and
    // (220, 147), so no side covers these points.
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
        const char* last;             // the sides label at the end
        bool finished;                // the run ended with the finished cue
    };
    // An accepted entry gives sides - 2 passes, with a fraction cut off: 5.5 ends at the pentagon
    // after 3. Entries below 3 are accepted, make no pass and still end with the finish cue;
    // 1e-400 is too small for a double and counts as 0. Cancel, empty text, non-numbers and values
    // above 32767 are refused, with no finish cue.
    const Case cases[] = {
        {QStringLiteral("3"), 1, "正 3角形", true},
        {QStringLiteral("5.5"), 3, "正 5角形", true},
        {QStringLiteral("１００"), 98, "正 100角形", true},
        {QStringLiteral("1000"), 998, "正 1000角形", true},
        {QStringLiteral("2"), 0, "", true},
        {QStringLiteral("0"), 0, "", true},
        {QStringLiteral("-1"), 0, "", true},
        {QStringLiteral("1e-400"), 0, "", true},
        {std::nullopt, 0, "", false},
        {QString(), 0, "", false},
        {QStringLiteral("abc"), 0, "", false},
        {QStringLiteral("32768"), 0, "", false}, // more sides than the count can hold
        {QStringLiteral("1e400"), 0, "", false},
    };
    stepToAuto();
    // The cases share one screen, so their order matters. Entry 2 follows the 1000-gon and so
    // shows that an empty run clears the old drawing and labels. The refused entries come after
    // runs that drew nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.value_or(QStringLiteral("(Cancel)")).toStdString());
        services.clearLog();
        services.inputAnswers = {c.entry};
        click("autoButton");
        ASSERT_EQ(services.dialogs().size(), 1u);
        EXPECT_EQ(services.dialogs()[0].title, QStringLiteral("正何角形までの設定"));
        EXPECT_EQ(services.dialogs()[0].defaultText, QStringLiteral("1000"));
        EXPECT_EQ(services.pumps(), c.polygons);
        EXPECT_EQ(caption("sidesLabel"), QString::fromUtf8(c.last));
        QStringList cues{QStringLiteral("InscribedPolygon Button")};
        if (c.finished)
            cues << QStringLiteral("InscribedPolygon Finish");
        EXPECT_EQ(services.cues(), cues);
        EXPECT_EQ(enabledButtons(), afterAuto);
        EXPECT_EQ(screen().mousePointer(), 0);
        if (c.polygons == 0) {
            EXPECT_EQ(caption("estimateLabel"), QString());
            // Both points lie on the circle, so white at both means that not even the circle was
            // drawn.
            EXPECT_EQ(picture().pixelAt({520, 320}), white);
            EXPECT_EQ(picture().pixelAt({120, 320}), white);
        }
    }
    // The last run that drew anything ended by itself and left its hint.
    EXPECT_EQ(caption("hintLabel"), QStringLiteral("［中止］をクリックすると止まります．．．"));
}

TEST_F(InscribedPolygonScreenTest, AutoShowsEachPolygonAtItsPumpWithThePatternForm) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("7")};
    QStringList shown;
    QList<int> pointers;
    services.onPump = [&](int) {
        shown << caption("sidesLabel") + u'|' + caption("estimateLabel");
        pointers << screen().mousePointer();
        EXPECT_EQ(enabledButtons(), QStringLiteral("stopButton"));
    };
    click("autoButton");
    // Five passes for 3 to 7 sides, each seen one late: the first pump finds empty labels, and the
    // heptagon appears only after the last pump, so it is checked once the click is over.
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("|"),
                         QStringLiteral("正 3角形|πの近似値＝2.59807621135331"),
                         QStringLiteral("正 4角形|πの近似値＝2.82842712474619"),
                         QStringLiteral("正 5角形|πの近似値＝2.93892626146236"),
                         QStringLiteral("正 6角形|πの近似値＝3.00000000000000"),
                     }));
    EXPECT_EQ(pointers, QList<int>(5, 13));
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 7角形"));
    EXPECT_TRUE(showsPolygon(7));
}

TEST_F(InscribedPolygonScreenTest, StopKeepsTheLastPolygonAndManualGoesOnFromIt) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("1000")};
    // Pumps 1 to 4 are followed by 3, 4, 5 and 6 sides; the fifth stops the run before the
    // heptagon.
    stopAtPump(5); // after the hexagon
    click("autoButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 6角形"));
    EXPECT_EQ(caption("estimateLabel"), QStringLiteral("πの近似値＝3.00000000000000"));
    EXPECT_EQ(caption("hintLabel"), QString());
    EXPECT_TRUE(showsPolygon(6));
    EXPECT_FALSE(showsPolygon(7));
    EXPECT_EQ(services.cues(), (QStringList{QStringLiteral("InscribedPolygon Button"),
                                            QStringLiteral("InscribedPolygon Button"),
                                            QStringLiteral("InscribedPolygon Finish")}));
    EXPECT_EQ(enabledButtons(), afterAuto);
    EXPECT_EQ(screen().mousePointer(), 0);

    services.onPump = nullptr;
    click("manualButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 7角形"));
    // Only the leading digits of 7·sin(π / 7) are compared; the last ones are left open.
    EXPECT_TRUE(caption("estimateLabel").startsWith(QStringLiteral("πの近似値＝ 3.0371861738")));
    EXPECT_TRUE(showsPolygon(7));
}

TEST_F(InscribedPolygonScreenTest, ManualContinuesAfterARunThatEndedByItself) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("12")};
    // The run starts over from the triangle although Manual had reached 11, and leaves the count
    // at 12.
    click("autoButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 12角形"));
    click("manualButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 13角形"));
}

TEST_F(InscribedPolygonScreenTest, StopAtTheFirstPumpDrawsNothing) {
    stepToAuto();
    services.inputAnswers = {QStringLiteral("32767")}; // the most sides there can be
    stopAtPump(1);
    click("autoButton");
    EXPECT_EQ(services.pumps(), 1);
    EXPECT_EQ(caption("sidesLabel"), QString());
    EXPECT_EQ(picture().pixelAt({520, 320}), white);
    EXPECT_EQ(enabledButtons(), afterAuto);
    // Manual starts from the triangle again, as the run had set out to.
    services.onPump = nullptr;
    // The count went back to the start before the first pump. Had it been kept from stepToAuto(),
    // this click would draw 12 sides.
    click("manualButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 3角形"));
}

TEST_F(InscribedPolygonScreenTest, MenuBlanksTheSurfaceAndAReturnStartsOver) {
    stepToAuto();
    const QString sides = caption("sidesLabel");
    const QString estimate = caption("estimateLabel");
    leaveAndReturn();
    EXPECT_EQ(picture().pixelAt({520, 320}), white);
    EXPECT_EQ(picture().pixelAt({120, 320}), white);
    // The labels keep their 11-gon text across the visit, while the count behind them starts over,
    // as the triangle below shows.
    EXPECT_EQ(caption("sidesLabel"), sides);
    EXPECT_EQ(caption("estimateLabel"), estimate);
    EXPECT_EQ(enabledButtons(), onArrival);
    click("explainButton");
    click("manualButton");
    EXPECT_EQ(caption("sidesLabel"), QStringLiteral("正 3角形"));
}

} // namespace
