// Screens and surfaces drawn at the display's resolution at any scale. ctest runs these again
// at fractional QT_SCALE_FACTORs, where the edges of controls fall inside device pixels.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/QBColor.h"
#include "platform/screens/Screen.h"
#include "support/FakeServices.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A colour nothing in the program paints.
const QColor unpainted(255, 0, 255);

// The widget as it is painted on the display, over a colour that shows every pixel that
// nothing painted.
QImage painted(QWidget& widget) {
    const double ratio = widget.devicePixelRatioF();
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(unpainted);
    widget.render(&image);
    return image;
}

int count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// The side of a dot in device pixels: one pixel of the design, rounded to whole pixels.
int dotSide(const QWidget& widget) {
    return std::max(1, qRound(widget.devicePixelRatioF()));
}

// A screen with a bordered surface, an unbordered one and a bordered label, all at odd
// logical places and sizes.
class ScaledSurface : public testing::Test {
protected:
    ScaledSurface() : screen(services, {"Test", "test", 9345, 4815, 105, 75, {}}) {
        surface = new PictureSurface(&screen, QStringLiteral("picture"), {105, 75, 6015, 3015});
        plain = new PictureSurface(&screen, QStringLiteral("plain"), {6345, 105, 2505, 1515});
        plain->setBorder(false);
        plain->setBackColor(Qt::yellow);
        auto* label = new Label(&screen, QStringLiteral("label"), QStringLiteral("π"),
                                {6345, 2115, 2505, 375});
        label->setBorder(true);
        screen.show();
    }

    FakeServices services;
    Screen screen;
    PictureSurface* surface;
    PictureSurface* plain;
};

TEST_F(ScaledSurface, EveryDevicePixelIsPainted) {
    surface->print(QStringLiteral("円周率"));
    surface->line({0, 0}, {6000, 3000}, 9);
    plain->circle({1200, 700}, 600, 12);
    EXPECT_EQ(count(painted(screen), unpainted), 0);
}

// Across the middle of each side, from outside in: the two frames of the sunken border, each
// at least a device pixel wide, then the drawing.
TEST_F(ScaledSurface, BorderFramesMeetTheDrawingWithoutGaps) {
    const QImage image = painted(screen);
    const double ratio = image.devicePixelRatio();
    const QRect r = surface->geometry();
    const auto walk = [&](QPoint from, QPoint step) {
        std::vector<QColor> runs;
        for (QPoint p = from; runs.size() < 4 && image.valid(p); p += step)
            if (runs.empty() || runs.back() != image.pixelColor(p))
                runs.push_back(image.pixelColor(p));
        return runs;
    };
    const QColor window = screen.palette().color(QPalette::Window);
    const std::vector<QColor> topLeft{window, {128, 128, 128}, {64, 64, 64}, Qt::white};
    const std::vector<QColor> bottomRight{window, Qt::white, {212, 208, 200}, Qt::white};
    const int midX = qRound((r.x() + r.width() / 2.0) * ratio);
    const int midY = qRound((r.y() + r.height() / 2.0) * ratio);
    const int left = qRound((r.x() - 3) * ratio), right = qRound((r.right() + 3) * ratio);
    const int top = qRound((r.y() - 3) * ratio), bottom = qRound((r.bottom() + 3) * ratio);
    EXPECT_EQ(walk({left, midY}, {1, 0}), topLeft);
    EXPECT_EQ(walk({midX, top}, {0, 1}), topLeft);
    EXPECT_EQ(walk({right, midY}, {-1, 0}), bottomRight);
    EXPECT_EQ(walk({midX, bottom}, {0, -1}), bottomRight);
}

// Every dot is a square of whole device pixels of one size, wherever it falls between them.
TEST_F(ScaledSurface, DotsAreSquaresOfOneSize) {
    const int side = dotSide(*surface);
    int dots = 0;
    for (double x = 100; x < 5800; x += 97.3)
        for (double y = 100; y < 2800; y += 211.7, ++dots)
            surface->pset({x, y}, 1);
    const QImage image = surface->image();
    EXPECT_EQ(count(image, qbColor(1)), dots * side * side);
    // Each dot alone: its device pixels form one side × side square.
    QImage seen = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen.pixelColor(x, y) != qbColor(1))
                continue;
            for (int dy = 0; dy < side; ++dy)
                for (int dx = 0; dx < side; ++dx) {
                    ASSERT_EQ(seen.pixelColor(x + dx, y + dy), qbColor(1)) << x << "," << y;
                    seen.setPixelColor(x + dx, y + dy, Qt::white);
                }
        }
}

// Lines are as wide as a dot everywhere and have no gaps: across a level or upright line
// exactly one dot's width of pixels, across a slanting one a single run of one to two widths,
// each touching the next.
TEST_F(ScaledSurface, LinesAreContinuousAndOfOneWidth) {
    const int side = dotSide(*surface);
    surface->line({300, 1000}, {5700, 1000}, 12);
    surface->line({3000, 200}, {3000, 2800}, 2);
    surface->line({500, 2900}, {5500, 1400}, 9);
    const QImage image = surface->image();
    const auto runsAcross = [&](const QColor& colour, int at, bool column) {
        std::vector<std::pair<int, int>> runs; // first pixel, length
        const int extent = column ? image.height() : image.width();
        for (int k = 0; k < extent; ++k) {
            const QPoint p = column ? QPoint(at, k) : QPoint(k, at);
            if (image.pixelColor(p) != colour)
                continue;
            if (!runs.empty() && runs.back().first + runs.back().second == k)
                ++runs.back().second;
            else
                runs.emplace_back(k, 1);
        }
        return runs;
    };
    const double ratio = image.devicePixelRatio();
    const auto device = [&](double twips) { return int(twips / 15 * ratio); };
    for (int x = device(400); x < device(2900); x += 3) {
        const auto runs = runsAcross(qbColor(12), x, true);
        ASSERT_EQ(runs.size(), 1u) << "column " << x;
        EXPECT_EQ(runs[0].second, side) << "column " << x;
    }
    for (int y = device(300); y < device(900); y += 3) {
        const auto runs = runsAcross(qbColor(2), y, false);
        ASSERT_EQ(runs.size(), 1u) << "row " << y;
        EXPECT_EQ(runs[0].second, side) << "row " << y;
    }
    std::pair<int, int> previous{-1, 0};
    for (int x = device(600); x < device(2800); ++x) {
        const auto runs = runsAcross(qbColor(9), x, true);
        ASSERT_EQ(runs.size(), 1u) << "column " << x;
        EXPECT_GE(runs[0].second, side) << "column " << x;
        EXPECT_LE(runs[0].second, 2 * side) << "column " << x;
        if (previous.first >= 0) { // touching the column before, at least at a corner
            EXPECT_LE(runs[0].first, previous.first + previous.second) << "column " << x;
        }
        previous = runs[0];
    }
}

// Every screen of the program leaves no pixel unpainted, at its edges or its controls'.
TEST(ScaledScreens, EveryScreenPaintsEveryPixel) {
    FakeServices services;
    ScreenRegistry screens(services);
    for (int n = 1; n <= screenCount; ++n) {
        AppScreen& screen = screens.screen(screenAt(n));
        screen.show();
        QApplication::processEvents();
        EXPECT_EQ(count(painted(screen), unpainted), 0) << screen.name().toStdString();
        screen.hide();
    }
}

} // namespace
