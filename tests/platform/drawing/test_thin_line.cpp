#include "platform/drawing/ThinLine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The pixels of a line as Qt's raster engine draws it with the pen the surfaces use.
QImage drawnByQt(QPoint from, QPoint to, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(QLineF(from, to));
    return image;
}

QImage drawnHere(QPoint from, QPoint to, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    forEachThinLinePixel(from, to, [&](int x, int y) {
        if (image.valid(x, y))
            image.setPixel(x, y, qRgb(255, 0, 0));
    });
    return image;
}

// The figures' lines must look exactly as they did when Qt drew them: every direction and
// length, short sides of many-sided polygons, lines along the axes, single points, and lines
// ending just outside the picture.
TEST(ThinLine, SetsThePixelsQtSetsForTheSameLine) {
    const QSize size(64, 48);
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> x(-1, size.width() + 1), y(-1, size.height() + 1);
    std::uniform_int_distribution<int> near(-3, 3);
    for (int k = 0; k < 4000; ++k) {
        const QPoint from(x(random), y(random));
        // Half of the lines short, as a polygon's sides are.
        const QPoint to =
            k % 2 ? QPoint(x(random), y(random)) : from + QPoint(near(random), near(random));
        const QPoint clampedTo(std::clamp(to.x(), -1, size.width() + 1),
                               std::clamp(to.y(), -1, size.height() + 1));
        ASSERT_EQ(drawnHere(from, clampedTo, size), drawnByQt(from, clampedTo, size))
            << "line from " << from.x() << "," << from.y() << " to " << clampedTo.x() << ","
            << clampedTo.y();
    }
}

// A chain of lines sets the start of each line once, with the end of the line before: every
// line must set both its ends, and a short line's pattern past its start is the rest of it.
TEST(ThinLine, EveryLineSetsBothItsEnds) {
    constexpr int reach = 40;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint from(5, 7), to = from + QPoint(dx, dy);
            std::vector<QPoint> pixels;
            forEachThinLinePixel(from, to, [&](int x, int y) { pixels.emplace_back(x, y); });
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), from), 1) << dx << "," << dy;
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), to), 1) << dx << "," << dy;
            if (const thinline::ShortLinePattern* pattern = thinline::shortLinePattern(dx, dy)) {
                std::vector<QPoint> pastStart;
                for (int k = 0; k < pattern->countPastStart; ++k)
                    pastStart.push_back(from + pattern->pastStart[static_cast<std::size_t>(k)]);
                pixels.erase(std::remove(pixels.begin(), pixels.end(), from), pixels.end());
                EXPECT_EQ(pastStart, pixels) << dx << "," << dy;
            }
        }
}

} // namespace
