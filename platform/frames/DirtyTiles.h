#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

// What of an area changed since it was last handed to Qt to be painted, kept as tiles of
// 8 × 8 pixels. A figure drawn again with a few changes all round it is painted again
// where it changed, not over the whole rectangle around the changes.
class DirtyTiles {
public:
    // An area of this size, nothing changed.
    void resize(QSize area);
    void mark(int x, int y) {
        if (x < 0 || y < 0 || x >= area_.width() || y >= area_.height())
            return;
        tiles_[static_cast<std::size_t>((y / side) * columns_ + x / side)] = 1;
        rows_[static_cast<std::size_t>(y / side)] = 1;
        empty_ = false;
    }
    void mark(const QRect& rect);
    bool empty() const { return empty_; }
    // The changed tiles, with those between changed tiles a few apart in a row, cut to the
    // area, and nothing changed any more.
    QRegion take();
    // The same as rectangles of whole rows of tiles, in the order of a region's rectangles;
    // valid until the next call.
    const std::vector<QRect>& takeRects();

private:
    static constexpr int side = 8;
    // Changed tiles of a row fewer than this many tiles apart are taken as one rectangle.
    static constexpr int joinedGap = 8;
    QSize area_;
    int columns_ = 0;
    std::vector<std::uint8_t> tiles_; // bytes, not bits: marked for every changed pixel
    std::vector<std::uint8_t> rows_;  // rows with a changed tile: most rows have none
    std::vector<QRect> rects_;        // kept to spare allocations
    bool empty_ = true;
};
