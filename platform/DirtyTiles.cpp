/*
 * Keeps one flag per square tile of an area and turns the set flags into a region to repaint.
 * Marks are clipped to the area, so nothing registers until it has been sized; taking the region
 * clears the flags. Settling compares pixels with their remembered colours and marks only those
 * that differ.
 */
#include "platform/DirtyTiles.h"

#include <algorithm>

void DirtyTiles::resize(QSize area) {
    area_ = area.expandedTo(QSize(0, 0));
    // Rounded up so that a partial tile at the edge gets a flag: a width of 17 gives (17 + 7) / 8
    // = 3 columns.
    columns_ = (area_.width() + side - 1) / side;
    const int rows = (area_.height() + side - 1) / side;
    tiles_.assign(static_cast<std::size_t>(columns_ * rows), false);
    empty_ = true;
}

void DirtyTiles::mark(const QRect& rect) {
    const QRect inside = rect & QRect(QPoint(0, 0), area_);
    if (inside.isEmpty())
        return;
    for (int row = inside.top() / side; row <= inside.bottom() / side; ++row)
        for (int column = inside.left() / side; column <= inside.right() / side; ++column)
            tiles_[static_cast<std::size_t>(row * columns_ + column)] = true;
    empty_ = false;
}

QRegion DirtyTiles::take() {
    QRegion region;
    if (empty_)
        return region;
    // Each row of tiles as runs of changed tiles side by side.
    std::vector<QRect> rects;
    const int rows = columns_ > 0 ? static_cast<int>(tiles_.size()) / columns_ : 0;
    for (int row = 0; row < rows; ++row) {
        const auto first = tiles_.begin() + row * columns_;
        for (int column = 0; column < columns_;) {
            if (!first[column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns_ && first[end])
                ++end;
            rects.emplace_back(column * side, row * side, (end - column) * side, side);
            column = end;
        }
    }
    // setRects needs rectangles sorted by top, then left, without overlaps; the scan row by row
    // yields them so.
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    std::fill(tiles_.begin(), tiles_.end(), false);
    empty_ = true;
    return region & QRect(QPoint(0, 0), area_);
}

void NetChanges::reset(std::size_t pixels) {
    pixels_ = pixels;
    touched_ = {};
    before_ = {};
}

void NetChanges::settle(const QRgb* bits, std::ptrdiff_t stride, DirtyTiles& tiles) {
    for (const auto& [at, old] : before_) {
        // Cleared even when the colour came back, so that the pixel's next change is recorded
        // afresh.
        touched_[at] = false;
        if (bits[at] != old) {
            const auto offset = static_cast<std::ptrdiff_t>(at);
            tiles.mark(static_cast<int>(offset % stride), static_cast<int>(offset / stride));
        }
    }
    before_.clear();
}
