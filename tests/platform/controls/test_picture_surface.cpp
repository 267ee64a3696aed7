#include "platform/controls/PictureSurface.h"
#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"
#include "support/FakeServices.h"

#include "platform/drawing/ThinLine.h"
#include "platform/screens/Screen.h"

#include <QFontMetricsF>

#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A shown window holding one white surface of 600 × 300 logical pixels inside its border.
class SurfaceTest : public testing::Test {
protected:
    SurfaceTest() : screen(services, {"Test", "test", 9300, 4800, 0, 0, {}}) {
        surface = new PictureSurface(&screen, QStringLiteral("picture"), {0, 0, 9060, 4560});
        surface->setFontSize(11);
        screen.show();
    }

    double lineHeightTwips() const {
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.setDotsPerMeterX(3780);
        probe.setDotsPerMeterY(3780);
        return QFontMetricsF(surface->currentFont(), &probe).height() * 15.0;
    }

    int darkPixels(const QImage& image) const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    }

    FakeServices services;
    Screen screen;
    PictureSurface* surface;
};

TEST_F(SurfaceTest, RunThatDoesNotEndItsLineIsContinuedWithNoGap) {
    surface->print(QStringLiteral("円周率"));
    surface->print(QStringLiteral("πは"));
    const QImage twoRuns = surface->image();
    const QPointF after = surface->currentPosition();

    surface->cls();
    surface->print(QStringLiteral("円周率πは"));
    EXPECT_EQ(surface->image(), twoRuns);
    EXPECT_DOUBLE_EQ(surface->currentPosition().x(), after.x());
    EXPECT_DOUBLE_EQ(after.y(), 0.0);
    EXPECT_GT(darkPixels(twoRuns), 0);
}

TEST_F(SurfaceTest, LineEndReturnsToLeftEdgeOneFontHeightDown) {
    surface->print(QStringLiteral("あ"));
    surface->printLine(QStringLiteral("い"));
    EXPECT_EQ(surface->currentPosition(), QPointF(0, lineHeightTwips()));
    EXPECT_NEAR(lineHeightTwips(), 225, 15); // 11 points: 15 pixels a line
    surface->printLine();                    // a bare line end is a blank line
    EXPECT_EQ(surface->currentPosition(), QPointF(0, 2 * lineHeightTwips()));
}

TEST_F(SurfaceTest, ReportsPrintedRunsLineByLineSinceTheLastClear) {
    surface->printLine();
    surface->setForeColor(12);
    surface->print(QStringLiteral("ＢＣ２０００年"));
    surface->setForeColor(0);
    surface->printLine(QStringLiteral("ごろ"));
    surface->setFontSize(15);
    surface->print(QStringLiteral("　　　　π＝"));
    const std::vector<PrintedLine> expected{
        {},
        {{QStringLiteral("ＢＣ２０００年"), 12, 11}, {QStringLiteral("ごろ"), 0, 11}},
        {{QStringLiteral("　　　　π＝"), 0, 15}},
    };
    EXPECT_EQ(surface->printedLines(), expected);

    surface->cls();
    EXPECT_TRUE(surface->printedLines().empty());
    EXPECT_EQ(surface->currentPosition(), QPointF(0, 0));
    EXPECT_EQ(darkPixels(surface->image()), 0);
}

TEST_F(SurfaceTest, PrintAndDrawingShareOnePosition) {
    surface->pset({3000, 1500}, 12);
    EXPECT_EQ(surface->currentPosition(), QPointF(3000, 1500));
    surface->print(QStringLiteral("x"));
    const QPointF afterText = surface->currentPosition();
    EXPECT_EQ(afterText.y(), 1500);
    EXPECT_GT(afterText.x(), 3000);
    // A line from the current position starts where the text ended.
    surface->lineTo({afterText.x() + 1500, 1500}, 9);
    EXPECT_EQ(surface->pixelAt({afterText.x() + 750, 1500}), qbColor(9));
    EXPECT_EQ(surface->currentPosition(), QPointF(afterText.x() + 1500, 1500));
    surface->circle({4500, 3000}, 600, 2);
    EXPECT_EQ(surface->currentPosition(), QPointF(4500, 3000));
    EXPECT_EQ(surface->pixelAt({5100, 3000}), qbColor(2));
    EXPECT_EQ(surface->pixelAt({3000, 1500}), qbColor(12));
}

TEST_F(SurfaceTest, UserScaleMapsUnitsToPixels) {
    surface->setScale(8.0390625, 8.0390625);
    surface->pset({320, 320}, 1);
    const QImage image = surface->image();
    const double ratio = image.devicePixelRatio();
    const double pixel = 320 * 8.0390625 / 15; // 171.5
    const int at = static_cast<int>(pixel * ratio);
    EXPECT_EQ(image.pixelColor(at, at), qbColor(1));
    EXPECT_EQ(image.pixelColor(static_cast<int>((pixel + 2) * ratio), at), QColor(Qt::white));
}

// Lines through many points, some in the same pixel as the one before: the pixels of each
// line by itself (as ThinLine finds them), the first line's start included. Some points far
// off the picture, where Qt draws the lines: the same as each line drawn by itself.
TEST_F(SurfaceTest, LinesThroughPointsSetThePixelsOfEachLineByItself) {
    surface->setScale(15, 15); // a unit is a logical pixel
    const auto spiral = [](bool farOut) {
        std::vector<QPointF> points;
        for (int k = 0; k < 400; ++k) {
            const double angle = k * 0.05;
            const double radius = farOut && k % 37 == 0 ? 400 : 50 + k * 0.3;
            points.emplace_back(300.5 + radius * std::cos(angle),
                                150.5 + radius * std::sin(angle) / 2);
            if (k % 5 == 0)
                points.emplace_back(points.back() + QPointF(0.2, 0.1)); // the same pixel
        }
        return points;
    };

    const std::vector<QPointF> inside = spiral(false);
    surface->line(inside[0], inside[1], 12);
    surface->lineThrough(std::span(inside).subspan(2), 12);
    QImage expected = surface->image();
    expected.fill(Qt::white);
    for (std::size_t k = 1; k < inside.size(); ++k) {
        const auto pixel = [](QPointF p) {
            return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
        };
        forEachThinLinePixel(pixel(inside[k - 1]), pixel(inside[k]),
                             [&](int x, int y) { expected.setPixel(x, y, qbColor(12).rgb()); });
    }
    EXPECT_EQ(surface->image(), expected);

    surface->cls();
    const std::vector<QPointF> farOut = spiral(true);
    surface->line(farOut[0], farOut[1], 12);
    surface->lineThrough(std::span(farOut).subspan(2), 12);
    const QImage through = surface->image();
    surface->cls();
    for (std::size_t k = 1; k < farOut.size(); ++k)
        surface->line(farOut[k - 1], farOut[k], 12);
    EXPECT_EQ(surface->image(), through);
}

TEST_F(SurfaceTest, APointIsClearOfPixelEdgesOnlyFarEnoughInsideItsPixel) {
    surface->setScale(15, 15); // a unit is a logical pixel
    const double ratio = surface->image().devicePixelRatio();
    struct Case {
        QPointF device; // where the point falls, in device pixels
        double reach;
        bool clear;
    };
    const Case cases[] = {
        {{10.5, 20.5}, 0.25, true},       {{10.0, 20.5}, 1e-6, false},
        {{10.5, 21.0}, 1e-6, false},      {{10.1, 20.5}, 0.25, false},
        {{10.5, 20.9}, 0.25, false},      {{10.26, 20.74}, 0.25, true},
        {{10.5, 21 - 1e-9}, 1e-6, false}, {{10 + 1e-9, 20.5}, 1e-6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(surface->clearOfPixelEdges(c.device / ratio, c.reach), c.clear)
            << c.device.x() << ", " << c.device.y() << " within " << c.reach;
}

TEST_F(SurfaceTest, SurfaceThatKeepsNothingIsBlankWhenShownAgain) {
    surface->printLine(QStringLiteral("消える文字"));
    surface->setAutoRedraw(false);
    const QPointF position = surface->currentPosition();
    screen.hide();
    screen.show();
    EXPECT_TRUE(surface->printedLines().empty());
    EXPECT_EQ(darkPixels(surface->image()), 0);
    EXPECT_EQ(surface->currentPosition(), position);
}

TEST_F(SurfaceTest, SurfaceThatKeepsItsDrawingShowsItAgain) {
    surface->printLine(QStringLiteral("残る文字"));
    surface->line({0, 3000}, {6000, 3000}, 12);
    const QImage before = surface->image();
    screen.hide();
    screen.show();
    EXPECT_EQ(surface->image(), before);
    EXPECT_EQ(surface->printedLines().size(), 1u);
}

TEST_F(SurfaceTest, ImageFollowsTheScreensPixelRatio) {
    surface->print(QStringLiteral("π"));
    const QImage image = surface->image();
    EXPECT_EQ(image.devicePixelRatio(), surface->devicePixelRatioF());
    // Whole device pixels covering the inner area.
    const QSizeF device = QSizeF(surface->innerSize()) * surface->devicePixelRatioF();
    EXPECT_EQ(image.size(), QSize(int(std::ceil(device.width())), int(std::ceil(device.height()))));
    if (surface->devicePixelRatioF() < 2)
        GTEST_SKIP() << "run with QT_SCALE_FACTOR=2 to check a high-DPI screen";
    // Text is drawn at device resolution, not scaled up from logical pixels: edges have
    // single device pixels that differ from both neighbours of their 2×2 block.
    int fineEdges = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2)
            fineEdges += image.pixel(x, y) != image.pixel(x + 1, y);
    EXPECT_GT(fineEdges, 0);
}

} // namespace

// A page of text chosen in another face mid-page is printed again in that face, as if it had
// been printed in it (no mix of faces on one page); a drawing keeps what it drew.
TEST_F(SurfaceTest, APageOfTextIsPrintedAgainInANewFaceAndADrawingIsLeftAsItIs) {
    const auto printPage = [](PictureSurface& on) {
        on.setForeColor(12);
        on.printLine(QStringLiteral("円周率πは"));
        on.printLine();
        on.setForeColor(0);
        on.setFontSize(14);
        on.print(QStringLiteral("約３．１４"));
    };
    printPage(*surface);
    const auto printed = surface->printedLines();
    const QPointF position = surface->currentPosition();
    const QImage inDesignFace = surface->image();

    ASSERT_TRUE(fonts::use(true));
    QCoreApplication::processEvents();
    const QImage inNewFace = surface->image();
    EXPECT_NE(inNewFace, inDesignFace);
    const QPointF positionInNewFace = surface->currentPosition();
    EXPECT_EQ(surface->printedLines(), printed);
    EXPECT_NE(positionInNewFace, position) << "the new face's widths and heights";
    EXPECT_EQ(surface->foreColor(), 0);
    EXPECT_EQ(surface->fontSize(), 14);
    // The same pixels and print position as the page printed in the new face from the start.
    surface->cls();
    surface->setFontSize(11);
    printPage(*surface);
    EXPECT_EQ(surface->image(), inNewFace);
    EXPECT_EQ(surface->currentPosition(), positionInNewFace);

    // A figure with its caption is not printed again: its lines would be lost.
    surface->cls();
    surface->print(QStringLiteral("円"));
    surface->line({0, 2000}, {3000, 2000}, 0);
    const QImage drawing = surface->image();
    ASSERT_TRUE(fonts::use(false));
    QCoreApplication::processEvents();
    EXPECT_EQ(surface->image(), drawing);
}
