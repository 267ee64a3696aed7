#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// What of an area changed since it was last handed to Qt to be painted, kept as tiles of
// 8 × 8 pixels. A figure drawn again with a few changes all round it is painted again
// where it changed, not over the whole rectangle around the changes. Each tile keeps the
// columns it changed in and each row of tiles the lines, so that what goes to the window
// system is cut to the changed pixels: scattered dots and a thin outline send a few of a
// tile's pixels, not all of them.
class DirtyTiles {
public:
    // An area of this size, nothing changed.
    void resize(QSize area);
    void mark(int x, int y) { mark(QRect(x, y, 1, 1)); }
    // Inlined for the few pixels of one tile each that a frame's changed pixels mark.
    void mark(const QRect& rect) {
        const int left = rect.left(), top = rect.top(), right = rect.right(),
                  bottom = rect.bottom();
        if (left < 0 || top < 0 || right < left || bottom < top || right >= area_.width() ||
            bottom >= area_.height() || left / side != right / side ||
            top / side != bottom / side) {
            markAcross(rect);
            return;
        }
        const int row = top / side, column = left / side;
        note(static_cast<std::size_t>(row * columns_ + column), left - column * side,
             right - column * side);
        noteRow(static_cast<std::size_t>(row), top - row * side, bottom - row * side);
        empty_ = false;
    }
    bool empty() const { return empty_; }
    // The changed tiles, with those between changed tiles a few apart in a row, cut to the
    // changed pixels' columns at the ends of each run and to the changed lines of each row of
    // tiles, rows of tiles whose runs stand one above the other joined where that adds few
    // pixels (see joinedSlack), and nothing changed any more.
    QRegion take();
    // The same as rectangles of whole rows of tiles, in the order of a region's rectangles;
    // valid until the next call.
    const std::vector<QRect>& takeRects();

private:
    static constexpr int side = 8;
    // Any rectangle, over several tiles or reaching out of the area.
    void markAcross(const QRect& rect);
    // A tile or row of tiles takes the span [from, to] of offsets within it.
    void note(std::size_t tile, int from, int to) {
        auto& [left, right] = columnsOf_[tile];
        if (tiles_[tile] == 0) {
            tiles_[tile] = 1;
            left = static_cast<std::uint8_t>(from);
            right = static_cast<std::uint8_t>(to);
            return;
        }
        left = std::min(left, static_cast<std::uint8_t>(from));
        right = std::max(right, static_cast<std::uint8_t>(to));
    }
    void noteRow(std::size_t row, int from, int to) {
        auto& [top, bottom] = linesOf_[row];
        if (rows_[row] == 0) {
            rows_[row] = 1;
            top = static_cast<std::uint8_t>(from);
            bottom = static_cast<std::uint8_t>(to);
            return;
        }
        top = std::min(top, static_cast<std::uint8_t>(from));
        bottom = std::max(bottom, static_cast<std::uint8_t>(to));
    }
    using Span = std::pair<std::uint8_t, std::uint8_t>; // first and last offset in a tile
    // Changed tiles of a row fewer than this many tiles apart are taken as one rectangle.
    static constexpr int joinedGap = 8;
    // Rows of tiles with as many rectangles, each above its own, go as one row of taller
    // rectangles where that adds no more than this many pixels for each rectangle it saves:
    // sent to the window system, a rectangle costs what a few hundred pixels more do (a
    // polygon's outline goes in half as many rectangles).
    static constexpr int joinedSlack = 256;
    QSize area_;
    int columns_ = 0;
    std::vector<std::uint8_t> tiles_; // bytes, not bits: marked for every changed pixel
    std::vector<std::uint8_t> rows_;  // rows with a changed tile: most rows have none
    std::vector<Span> columnsOf_;     // of each changed tile, the columns that changed
    std::vector<Span> linesOf_;       // of each row with a changed tile, the lines
    std::vector<QRect> rects_;        // kept to spare allocations
    bool empty_ = true;
};
