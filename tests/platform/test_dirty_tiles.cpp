#include "platform/DirtyTiles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The changed tiles come back as the region of every marked pixel's 8 × 8 tile, cut to the
// area, and nothing is left marked: in areas whose width is a whole number of tiles and not,
// with marks anywhere in a row, few and many.
TEST(DirtyTiles, TakesTheTilesOfEveryMarkedPixelOnce) {
    std::mt19937 random(20261218);
    for (const QSize area : {QSize(343, 343), QSize(64, 20), QSize(7, 9), QSize(600, 300)}) {
        DirtyTiles tiles;
        tiles.resize(area);
        for (const int marks : {1, 5, 40, 400}) {
            std::uniform_int_distribution<int> x(0, area.width() - 1), y(0, area.height() - 1);
            QRegion expected;
            for (int k = 0; k < marks; ++k) {
                const QPoint at(x(random), y(random));
                tiles.mark(at.x(), at.y());
                expected += QRect(at.x() / 8 * 8, at.y() / 8 * 8, 8, 8) & QRect(QPoint(), area);
            }
            EXPECT_FALSE(tiles.empty());
            // The same pixels, whatever rectangles hold them.
            EXPECT_TRUE((tiles.take() ^ expected).isEmpty())
                << area.width() << "x" << area.height() << ", " << marks << " marks";
            EXPECT_TRUE(tiles.empty());
            EXPECT_TRUE(tiles.take().isEmpty());
        }
    }
}

} // namespace
