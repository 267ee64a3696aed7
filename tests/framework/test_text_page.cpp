// Printing a page step on a surface: clearing, font size, the button change, and runs that
// continue or end their line.
#include "framework/TextPage.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/Twips.h"
#include "support/SurfaceText.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The surface and the button are children of the window, which deletes them. The window must stay
// declared before them, since their initialisers take its address.
class TextPageTest : public testing::Test {
protected:
    TextPageTest() {
        window.resize(700, 400);
        // Starts disabled so that a step which enables it makes a visible difference.
        back->setEnabled(false);
        surface->setAutoRedraw(false);
        window.show();
    }

    ~TextPageTest() override { window.hide(); }

    // The print position's distances in pixels.
    double x() const { return twips::toPixelsF(surface->currentPosition().x()); }
    double y() const { return twips::toPixelsF(surface->currentPosition().y()); }
    // Measured against the surface's own image, because the resolution of the paint device decides
    // how many pixels a size in points takes. Metrics made for another device could give other
    // widths and heights than the printing did.
    QFontMetricsF metrics() const {
        QImage image = surface->image();
        return QFontMetricsF(surface->currentFont(), &image);
    }
    // One line for each printed line: the word blank for an empty one, otherwise its runs as the
    // colour number in brackets and the quoted text, joined by a plus sign.
    std::string text() const { return surfaceText(*surface).join(u'\n').toStdString(); }

    QWidget window;
    QPushButton* back = new QPushButton(QStringLiteral("戻る"), &window);
    PictureSurface* surface =
        new PictureSurface(&window, QStringLiteral("picture"), {120, 840, 9615, 5055});
};

TEST_F(TextPageTest, AClearingStepStartsAtTheTopLeftWithItsFontSize) {
    surface->printLine(QStringLiteral("earlier"));
    // The line printed just before must be gone from the text afterwards, which shows that the
    // flag cleared the surface.
    printStep(*surface, {.clear = true,
                         .fontSize = 11,
                         .enableButton = {},
                         .runs = {blankLine, {0, u"本文", lineEnd}}});
    EXPECT_EQ(text(), "blank\n(0) \"本文\"");
    EXPECT_EQ(surface->fontSize(), 11.0);
    EXPECT_EQ(surface->printedLines().at(1).at(0).fontSize, 11.0);
    EXPECT_DOUBLE_EQ(x(), 0.0);
    // Two lines were ended, the blank one and the text, so the position stands at the top of the
    // third.
    EXPECT_DOUBLE_EQ(y(), 2 * metrics().height());
}

TEST_F(TextPageTest, RunsContinueTheirLineWithoutAGap) {
    printStep(*surface, {.clear = true,
                         .fontSize = 11,
                         .enableButton = {},
                         .runs = {{12, u"　　　　古代ギリシア"}, {0, u"の"}}});
    const QFontMetricsF m = metrics();
    EXPECT_NEAR(x(),
                m.horizontalAdvance(QStringLiteral("　　　　古代ギリシア")) +
                    m.horizontalAdvance(QStringLiteral("の")),
                0.01);
    // Neither run carries lineEnd, so the position stays on the first line, to the right of both
    // texts.
    EXPECT_DOUBLE_EQ(y(), 0.0);
    EXPECT_EQ(text(), "(12) \"　　　　古代ギリシア\" + (0) \"の\"");
    // The colour stays in force on the surface after the step.
    EXPECT_EQ(surface->foreColor(), 0);
}

TEST_F(TextPageTest, AStepWithoutTheClearFlagGoesOnBelow) {
    printStep(*surface, {.clear = true,
                         .fontSize = 11,
                         .enableButton = {},
                         .runs = {blankLine, {12, u"一", lineEnd}}});
    // With no font size given, the step keeps the 11 set by the one before.
    printStep(*surface, {.clear = false,
                         .fontSize = {},
                         .enableButton = {},
                         .runs = {blankLine, {12, u"二"}, {0, u" 三", lineEnd}}});
    EXPECT_EQ(text(), "blank\n(12) \"一\"\nblank\n(12) \"二\" + (0) \" 三\"");
    // Two lines from each step. The run 二 has no lineEnd, so it shares the fourth line with 三 and
    // adds no height of its own.
    EXPECT_NEAR(y(), 4 * metrics().height(), 0.01);
    EXPECT_EQ(surface->fontSize(), 11.0);
}

TEST_F(TextPageTest, TheButtonChangeEnablesTheNamedButtonOfTheScreen) {
    // The step finds its button by object name, and the fixture leaves that unset.
    back->setObjectName(QStringLiteral("backButton"));
    // The window has no button of this name, so the step must leave the back button as it was.
    printStep(*surface, {.clear = true, .fontSize = 11, .enableButton = u"menuButton", .runs = {}});
    EXPECT_FALSE(back->isEnabled());
    printStep(*surface, {.clear = true, .fontSize = 11, .enableButton = u"backButton", .runs = {}});
    EXPECT_TRUE(back->isEnabled());
}

TEST_F(TextPageTest, ColoursArePaintedAsTheirNumbersSay) {
    printStep(*surface, {.clear = true,
                         .fontSize = 11,
                         .enableButton = {},
                         .runs = {{12, u"■■"}, {2, u"■■"}, {0, u"■■", lineEnd}}});
    const double w = metrics().horizontalAdvance(QStringLiteral("■")); // one square
    // A height inside the body of the squares: a third of the line height above the baseline.
    const double mid = metrics().ascent() - metrics().height() / 3;
    const auto at = [&](double px) {
        return surface->pixelAt(QPointF(px * twips::perPixel, mid * twips::perPixel));
    };
    // Six squares stand in a row, two to a colour. Offsets of 0.5, 2.5 and 4.5 widths fall in the
    // middle of the first, third and fifth, well away from the edges where colours meet.
    EXPECT_EQ(at(w * 0.5), QColor(255, 0, 0));
    EXPECT_EQ(at(w * 2.5), QColor(0, 128, 0));
    EXPECT_EQ(at(w * 4.5), QColor(0, 0, 0));
}

} // namespace
