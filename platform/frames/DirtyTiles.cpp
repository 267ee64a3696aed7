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

namespace {

// Whether the rectangles of a row of tiles, `band`, go with those of the band above, `above`,
// as one band of rectangles as tall as both: as many, each side by side with its own, and
// together costing no more pixels than the rectangles this saves are worth.
bool joinsBand(const QRect* above, const QRect* band, std::size_t count, int slack) {
    const int top = above[0].top(), bottom = band[0].bottom();
    long long added = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int left = std::min(above[k].left(), band[k].left());
        const int right = std::max(above[k].right(), band[k].right());
        // Joined, a rectangle must stay clear of the next one.
        if (k + 1 < count && right + 1 >= std::min(above[k + 1].left(), band[k + 1].left()))
            return false;
        added += static_cast<long long>(right - left + 1) * (bottom - top + 1) -
                 static_cast<long long>(above[k].width()) * above[k].height() -
                 static_cast<long long>(band[k].width()) * band[k].height();
    }
    return added <= static_cast<long long>(slack) * static_cast<long long>(count);
}

} // namespace

const std::vector<QRect>& DirtyTiles::takeRects() {
    rects_.clear();
    if (empty_)
        return rects_;
    std::size_t aboveStart = 0, aboveCount = 0;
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
        const std::size_t bandStart = aboveStart + aboveCount;
        const std::size_t count = rects_.size() - bandStart;
        const bool adjoining =
            aboveCount > 0 && rects_[aboveStart].bottom() / side + 1 == static_cast<int>(row);
        if (adjoining && count == aboveCount &&
            joinsBand(&rects_[aboveStart], &rects_[bandStart], count, joinedSlack)) {
            for (std::size_t k = 0; k < count; ++k) {
                QRect& joined = rects_[aboveStart + k];
                const QRect& next = rects_[bandStart + k];
                joined.setLeft(std::min(joined.left(), next.left()));
                joined.setRight(std::max(joined.right(), next.right()));
                joined.setBottom(next.bottom());
            }
            rects_.resize(bandStart);
        } else {
            aboveStart = bandStart;
            aboveCount = count;
        }
    }
    empty_ = true;
    return rects_;
}
