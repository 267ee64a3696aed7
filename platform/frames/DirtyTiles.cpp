#include "platform/frames/DirtyTiles.h"

#include <algorithm>
#include <cstring>

void DirtyTiles::resize(QSize area) {
    area_ = area.expandedTo(QSize(0, 0));
    columns_ = (area_.width() + side - 1) / side;
    const int rows = (area_.height() + side - 1) / side;
    tiles_.assign(static_cast<std::size_t>(columns_ * rows), 0);
    rows_.assign(static_cast<std::size_t>(rows), 0);
    columnsOf_.assign(tiles_.size(), {});
    linesOf_.assign(rows_.size(), {});
    empty_ = true;
}

void DirtyTiles::markAcross(const QRect& rect) {
    const QRect inside = rect & QRect(QPoint(0, 0), area_);
    if (inside.isEmpty())
        return;
    for (int row = inside.top() / side; row <= inside.bottom() / side; ++row) {
        const int top = row * side;
        for (int column = inside.left() / side; column <= inside.right() / side; ++column) {
            const int left = column * side;
            note(static_cast<std::size_t>(row * columns_ + column),
                 std::max(inside.left(), left) - left,
                 std::min(inside.right(), left + side - 1) - left);
        }
        noteRow(static_cast<std::size_t>(row), std::max(inside.top(), top) - top,
                std::min(inside.bottom(), top + side - 1) - top);
    }
    empty_ = false;
}

namespace {

// The first marked tile of a row at or after `from` (`end` for none); a row has a few marked
// tiles among many, skipped eight at a time.
int nextMarked(const std::uint8_t* row, int from, int end) {
    while (from + 8 <= end) {
        std::uint64_t eight;
        std::memcpy(&eight, row + from, sizeof eight);
        if (eight != 0)
            break;
        from += 8;
    }
    while (from < end && row[from] == 0)
        ++from;
    return from;
}

} // namespace

QRegion DirtyTiles::take() {
    QRegion region;
    if (empty_)
        return region;
    const std::vector<QRect>& rects = takeRects();
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

const std::vector<QRect>& DirtyTiles::takeRects() {
    rects_.clear();
    if (empty_)
        return rects_;
    // Each row of tiles as runs of changed tiles side by side, cut to the area.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row] == 0)
            continue;
        rows_[row] = 0;
        const auto first = tiles_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
        const Span* columnsOf = columnsOf_.data() + row * static_cast<std::size_t>(columns_);
        const int top = static_cast<int>(row) * side + linesOf_[row].first;
        const int height = linesOf_[row].second - linesOf_[row].first + 1;
        for (int column = 0; column < columns_;) {
            if (first[column] == 0) {
                column = nextMarked(&*first, column, columns_);
                continue;
            }
            // Changed tiles a few apart go as one rectangle: each rectangle costs the window
            // system more than the few pixels between two (in a page, a copy of its own).
            int end = column;
            for (int next = column; next < columns_ && next < end + joinedGap;) {
                if (first[next] != 0) {
                    first[next] = 0;
                    end = next + 1;
                }
                ++next;
            }
            const int left = column * side + columnsOf[column].first;
            const int right = (end - 1) * side + columnsOf[end - 1].second + 1;
            rects_.emplace_back(left, top, right - left, height);
            column = end;
        }
    }
    empty_ = true;
    return rects_;
}
