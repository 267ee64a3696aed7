// What a formula screen shows fits where it is shown: the explanation and the result inside
// the picture (above the series labels), the formula inside its box and the box inside its blue
// frame, and the labels' longest texts inside the labels.
#include "FormulaTesting.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/design/Twips.h"

#include <QFontMetricsF>

namespace {

QRectF twipsToPixels(const QRectF& r) {
    return {twips::toPixelsF(r.x()), twips::toPixelsF(r.y()), twips::toPixelsF(r.width()),
            twips::toPixelsF(r.height())};
}

// The widest printed line and the bottom of the last one with text, in the surface's pixels.
struct Extent {
    double width = 0;
    double height = 0;
};

Extent printedExtent(const PictureSurface& surface) {
    Extent extent;
    double top = 0;
    for (const PrintedLine& line : surface.printedLines()) {
        double width = 0;
        double lineHeight = QFontMetricsF(surface.currentFont()).height();
        for (const PrintedRun& run : line) {
            QFont font = surface.currentFont();
            font.setPointSizeF(run.fontSize);
            const QFontMetricsF metrics(font);
            width += metrics.horizontalAdvance(run.text);
            lineHeight = metrics.height();
        }
        extent.width = std::max(extent.width, width);
        top += lineHeight;
        if (!line.empty())
            extent.height = top;
    }
    return extent;
}

double textWidth(const Label& label, const QString& text) {
    return QFontMetricsF(label.font()).horizontalAdvance(text);
}

} // namespace

// The arctangent screens with their result, the series screens with the notice of a count
// below 2.
TEST_F(FormulaScreenTest, ExplanationAndResultFitTheSurface) {
    services.inputAnswers.assign(5, QStringLiteral("1"));
    for (ScreenId id : formulaScreens()) {
        SCOPED_TRACE(screenName(id));
        FormulaScreen& screen = open(id);
        button(screen, "nextButton").click();
        const bool series = screen.layout().kind == FormulaKind::Series;
        if (series)
            services.onPump = [&](int) { button(screen, "stopButton").click(); };
        button(screen, "calculateButton").click();
        // Explanation and result, or explanation, notice and the end of a run.
        EXPECT_EQ(screen.picture().printedLines().size(), series ? 17u : 14u);
        const Extent extent = printedExtent(screen.picture());
        const QSize inner = screen.picture().innerSize();
        EXPECT_LE(extent.width, inner.width());
        double bottom = inner.height();
        if (screen.layout().labels)
            bottom = twips::toPixelsF(screen.layout().labels->value.top());
        EXPECT_LE(extent.height, bottom);
    }
}

TEST_F(FormulaScreenTest, FormulaSitsInsideItsFrameInsideTheSurface) {
    for (ScreenId id : formulaScreens()) {
        SCOPED_TRACE(screenName(id));
        FormulaScreen& screen = open(id);
        const FormulaLayout& layout = screen.layout();
        const QRectF inner(QPointF(0, 0), QSizeF(screen.picture().innerSize()));
        const QRectF frame = twipsToPixels(layout.frame);
        const PictureBox& picture = screen.formulaPicture();
        const QRectF box =
            QRectF(picture.geometry()).translated(-QPointF(screen.picture().innerOrigin()));
        EXPECT_EQ(box.topLeft(), twipsToPixels(layout.formulaBox).topLeft());
        EXPECT_TRUE(inner.contains(frame));
        EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(box)); // inside the 2-pixel outline
        EXPECT_LE(picture.pictureSize().width(), box.width());
        EXPECT_LE(picture.pictureSize().height(), box.height());
        EXPECT_EQ(picture.resource(),
                  QStringLiteral(":/assets/formulas/%1.svg").arg(QLatin1String(layout.formula)));
        ASSERT_EQ(screen.picture().shapes().rects().size(), 1u);
        EXPECT_EQ(screen.picture().shapes().rects()[0].colour, QColor(0, 0, 255));
    }
}

TEST_F(FormulaScreenTest, SeriesLabelsHoldTheirLongestTexts) {
    for (ScreenId id : {ScreenId::MatsunagaPiSquared, ScreenId::MatsunagaPi, ScreenId::Wallis,
                        ScreenId::GregoryLeibniz, ScreenId::Euler}) {
        SCOPED_TRACE(screenName(id));
        FormulaScreen& screen = open(id);
        EXPECT_LE(textWidth(label(screen, "hintLabel"),
                            QStringLiteral("［中止］をクリックすると止まります．．．")),
                  label(screen, "hintLabel").width());
        EXPECT_LE(textWidth(label(screen, "progressLabel"), QStringLiteral(" 10000 /  10000")),
                  label(screen, "progressLabel").width());
        EXPECT_LE(textWidth(label(screen, "valueLabel"), QStringLiteral("π＝ 3.14159265358979")),
                  label(screen, "valueLabel").width());
    }
}
