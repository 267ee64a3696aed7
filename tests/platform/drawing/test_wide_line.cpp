#include "platform/drawing/WideLine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A line between two dots' middles as a drawing at `ratio` draws it, by Qt and by the rule;
// false when the rule leaves the line to Qt.
QImage blankAt(double ratio) {
    QImage image(QSize(120, 90), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage drawnByQt(QLineF line, double penWidth, double ratio) {
    QImage image = blankAt(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::red, penWidth));
    painter.drawLines(&line, 1);
    return image;
}

bool drawnHere(QLineF line, double penWidth, double ratio, QImage& image) {
    image = blankAt(ratio);
    return wideline::forEachSpanOf(line.p1(), line.p2(), penWidth, ratio, image.rect(),
                                   [&](int y, int left, int right) {
                                       for (int x = left; x <= right; ++x)
                                           image.setPixel(x, y, qRgb(255, 0, 0));
                                   });
}

// The figures' lines at 1.5 and more must look exactly as they did when Qt drew them: every
// direction and length, short sides of many-sided polygons, level and upright lines, lines of
// no length, at factors whose dots are two and three device pixels wide. A line reaching out
// of the picture is left to Qt.
TEST(WideLine, SetsThePixelsQtSetsForTheSameLine) {
    std::mt19937 random(20270102);
    for (const double ratio : {1.5, 1.75, 2.0, 2.5, 3.0}) {
        const int side = static_cast<int>(std::lround(ratio));
        const double penWidth = side / ratio;
        const double width = 120 / ratio, height = 90 / ratio;
        std::uniform_real_distribution<double> x(-2, width + 2), y(-2, height + 2);
        std::uniform_real_distribution<double> near(-3, 3);
        // A dot's middle, as a drawing finds it.
        const auto dot = [&](QPointF p) {
            return QRectF(std::floor(p.x() * ratio) / ratio, std::floor(p.y() * ratio) / ratio,
                          side / ratio, side / ratio)
                .center();
        };
        int drawn = 0;
        for (int k = 0; k < 3000; ++k) {
            const QPointF from(x(random), y(random));
            QPointF to(x(random), y(random));
            switch (k % 5) {
            case 0:
                to = from + QPointF(near(random), near(random));
                break;
            case 1:
                to.setY(from.y());
                break;
            case 2:
                to.setX(from.x());
                break;
            case 3:
                to = from;
                break;
            default:
                break;
            }
            const QLineF line(dot(from), dot(to));
            QImage here;
            if (!drawnHere(line, penWidth, ratio, here))
                continue;
            ++drawn;
            ASSERT_EQ(here, drawnByQt(line, penWidth, ratio))
                << "at " << ratio << ", line from " << line.x1() << "," << line.y1() << " to "
                << line.x2() << "," << line.y2();
        }
        EXPECT_GT(drawn, 2000) << "at " << ratio << ": most lines lie in the picture";
    }
}

} // namespace
