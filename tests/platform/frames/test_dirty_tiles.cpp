#include "platform/frames/DirtyTiles.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

// The changed tiles come back as the region of every marked pixel's 8 × 8 tile, and of the
// tiles between two marked ones of a row fewer than eight tiles apart, cut to the area, and
// nothing is left marked: in areas whose width is a whole number of tiles and not, with marks
// anywhere in a row, few and many.
TEST(DirtyTiles, TakesTheTilesOfEveryMarkedPixelOnce) {
    std::mt19937 random(20261218);
    for (const QSize area : {QSize(343, 343), QSize(64, 20), QSize(7, 9), QSize(600, 300)}) {
        DirtyTiles tiles;
        tiles.resize(area);
        for (const int marks : {1, 5, 40, 400}) {
            std::uniform_int_distribution<int> x(0, area.width() - 1), y(0, area.height() - 1);
            std::map<int, std::set<int>> marked; // tile columns by tile row
            for (int k = 0; k < marks; ++k) {
                const QPoint at(x(random), y(random));
                tiles.mark(at.x(), at.y());
                marked[at.y() / 8].insert(at.x() / 8);
            }
            QRegion expected;
            for (const auto& [row, columns] : marked) {
                int previous = -100;
                for (const int column : columns) {
                    // Joined to the one before when fewer than eight tiles lie between.
                    const int from = column - previous - 1 < 8 ? previous : column;
                    expected += QRect(from * 8, row * 8, (column - from + 1) * 8, 8) &
                                QRect(QPoint(), area);
                    previous = column;
                }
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
