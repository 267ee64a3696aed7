#include "platform/frames/DirtyTiles.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

qsizetype pixelCount(const QRegion& region) {
    qsizetype count = 0;
    for (const QRect& r : region)
        count += qsizetype(r.width()) * r.height();
    return count;
}

// The changed tiles come back as one rectangle for each marked tile of a row, joined to the
// one before when fewer than eight tiles lie between, cut to the columns of the marked pixels
// at the run's two ends and to the lines of the marked pixels of the row of tiles; nothing is
// left marked. In areas whose width is a whole number of tiles and not, with marks anywhere in
// a row, few and many, as pixels and as rectangles.
TEST(DirtyTiles, TakesTheMarkedPixelsOfEachRunOfTilesOnce) {
    std::mt19937 random(20261218);
    for (const QSize area : {QSize(343, 343), QSize(64, 20), QSize(7, 9), QSize(600, 300)}) {
        DirtyTiles tiles;
        tiles.resize(area);
        for (const int marks : {1, 5, 40, 400}) {
            std::uniform_int_distribution<int> x(0, area.width() - 1), y(0, area.height() - 1);
            std::uniform_int_distribution<int> side(1, 12);
            // By tile row: the marked pixels' lines, and by tile column their columns.
            std::map<int, std::pair<int, int>> lines;
            std::map<int, std::map<int, std::pair<int, int>>> columns;
            const auto note = [](std::pair<int, int>& span, int from, int to, bool first) {
                span = first ? std::pair(from, to)
                             : std::pair(std::min(span.first, from), std::max(span.second, to));
            };
            for (int k = 0; k < marks; ++k) {
                QRect marked(x(random), y(random), 1, 1);
                if (k % 3 == 2) {
                    marked.setSize(QSize(side(random), side(random)));
                    tiles.mark(marked);
                    marked &= QRect(QPoint(), area);
                } else {
                    tiles.mark(marked.x(), marked.y());
                }
                for (int row = marked.top() / 8; row <= marked.bottom() / 8; ++row) {
                    note(lines[row], std::max(marked.top(), row * 8),
                         std::min(marked.bottom(), row * 8 + 7), !lines.contains(row));
                    for (int column = marked.left() / 8; column <= marked.right() / 8; ++column)
                        note(columns[row][column], std::max(marked.left(), column * 8),
                             std::min(marked.right(), column * 8 + 7),
                             !columns[row].contains(column));
                }
            }
            QRegion expected;
            for (const auto& [row, marked] : columns) {
                const auto [top, bottom] = lines[row];
                int left = -1, right = -1, previous = -100;
                for (const auto& [column, span] : marked) {
                    if (column - previous - 1 >= 8) {
                        if (left >= 0)
                            expected += QRect(left, top, right - left + 1, bottom - top + 1);
                        left = span.first;
                    }
                    right = span.second;
                    previous = column;
                }
                expected += QRect(left, top, right - left + 1, bottom - top + 1);
            }
            EXPECT_FALSE(tiles.empty());
            // Those pixels, whatever rectangles hold them, and where rows of tiles were
            // joined, no more than a few hundred pixels more for each rectangle saved.
            const QRegion taken = tiles.take();
            EXPECT_TRUE((expected - taken).isEmpty())
                << area.width() << "x" << area.height() << ", " << marks << " marks";
            EXPECT_LE(pixelCount(taken - expected),
                      256 * std::max<qsizetype>(0, expected.rectCount() - taken.rectCount()))
                << area.width() << "x" << area.height() << ", " << marks << " marks";
            EXPECT_TRUE(tiles.empty());
            EXPECT_TRUE(tiles.take().isEmpty());
        }
    }
}

// What is taken is cut to the marks: a dot sends its pixel, a short stroke its own length.
TEST(DirtyTiles, ADotOrAStrokeTakesOnlyItsPixels) {
    DirtyTiles tiles;
    tiles.resize(QSize(200, 100));
    tiles.mark(13, 21);
    EXPECT_EQ(tiles.take(), QRegion(13, 21, 1, 1));
    tiles.mark(QRect(30, 40, 12, 1));
    tiles.mark(QRect(150, 41, 3, 1));
    // One row of tiles: its two runs share the lines of both.
    EXPECT_EQ(tiles.take(), QRegion(30, 40, 12, 2) + QRegion(150, 40, 3, 2));
    // Runs a few tiles apart go as one.
    tiles.mark(QRect(30, 40, 12, 1));
    tiles.mark(QRect(70, 41, 3, 1));
    EXPECT_EQ(tiles.take(), QRegion(30, 40, 43, 2));
}

// An outline changed down its side, as a polygon's is, goes as a few tall rectangles: rows of
// tiles whose runs stand above one another join where that adds few pixels, and not where
// their runs lie apart or differ in number.
TEST(DirtyTiles, RowsOfAnOutlineJoinWhereTheyAddFewPixels) {
    DirtyTiles tiles;
    tiles.resize(QSize(400, 400));
    // Two arcs, left and right, one pixel a line, drifting a pixel every other line.
    for (int y = 96; y < 160; ++y) {
        tiles.mark(60 - (y - 96) / 2, y);
        tiles.mark(340 + (y - 96) / 2, y);
    }
    // Joined while a row adds no more than its share: the first five rows of tiles, then the
    // last three, where the arcs have drifted too far for one rectangle.
    EXPECT_EQ(tiles.take(), QRegion(41, 96, 20, 40) + QRegion(340, 96, 20, 40) +
                                QRegion(29, 136, 12, 24) + QRegion(360, 136, 12, 24));
    // Runs far apart in each row do not join: the rectangles would take in what lies between.
    for (int y = 96; y < 112; ++y)
        tiles.mark(y < 104 ? 20 : 300, y);
    EXPECT_EQ(tiles.take(), QRegion(20, 96, 1, 8) + QRegion(300, 104, 1, 8));
    // Nor do rows with another number of runs.
    tiles.mark(QRect(20, 96, 4, 8));
    tiles.mark(QRect(20, 104, 4, 8));
    tiles.mark(QRect(300, 104, 4, 8));
    EXPECT_EQ(tiles.take().rectCount(), 3);
}

} // namespace
