#pragma once

#include <QRect>
#include <QRegion>
#include <QRgb>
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
    void mark(int x, int y) {
        if (x < 0 || y < 0 || x >= area_.width() || y >= area_.height())
            return;
        const int row = y / side, column = x / side;
        note(static_cast<std::size_t>(row * columns_ + column), x - column * side,
             x - column * side);
        noteRow(static_cast<std::size_t>(row), y - row * side, y - row * side);
        empty_ = false;
    }
    void mark(const QRect& rect);
    bool empty() const { return empty_; }
    // The changed tiles, with those between changed tiles a few apart in a row, cut to the
    // changed pixels' columns at the ends of each run and to the changed lines of each row of
    // tiles, and nothing changed any more.
    QRegion take();
    // The same as rectangles of whole rows of tiles, in the order of a region's rectangles;
    // valid until the next call.
    const std::vector<QRect>& takeRects();

private:
    static constexpr int side = 8;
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
    QSize area_;
    int columns_ = 0;
    std::vector<std::uint8_t> tiles_; // bytes, not bits: marked for every changed pixel
    std::vector<std::uint8_t> rows_;  // rows with a changed tile: most rows have none
    std::vector<Span> columnsOf_;     // of each changed tile, the columns that changed
    std::vector<Span> linesOf_;       // of each row with a changed tile, the lines
    std::vector<QRect> rects_;        // kept to spare allocations
    bool empty_ = true;
};

// The pixels of an image (its device pixels, numbered by their offset) changed
// since it was last painted, each with its colour from before its first change. Drawn over
// again and again between two frames, a pixel may change and change back; only the pixels
// that differ in the end are to be painted again.
class NetChanges {
public:
    // An image of this many pixels, nothing changed.
    void reset(std::size_t pixels);
    // Notes the pixels about to change, with their colours before.
    class Recorder;
    // Hands each pixel whose colour in `bits` differs from before to `changed` (its offset and
    // colour now), and forgets the changes.
    template <typename Changed> void settle(const QRgb* bits, Changed&& changed) {
        for (const auto& [at, old] : before_) {
            touched_[at] = Touched::no;
            if (bits[at] != old)
                changed(at, bits[at]);
        }
        before_.clear();
    }
    // How many pixels changed, some perhaps back to what they were.
    std::size_t changing() const { return before_.size(); }

private:
    // Bytes, not bits: looked at for every pixel set; of a type of their own, not a character
    // type, which could alias anything (see InkedPixels).
    enum class Touched : std::uint8_t { no, yes };
    friend class Recorder;

    Touched* touched() {
        if (touched_.empty())
            touched_.assign(pixels_, Touched::no); // made when first needed
        return touched_.data();
    }

    std::size_t pixels_ = 0;
    std::vector<Touched> touched_;
    std::vector<std::pair<std::size_t, QRgb>> before_;
};

// Notes the changes of one drawing operation, with what it needs at hand: the changes must not
// be settled or reset while it is in use.
class NetChanges::Recorder {
public:
    explicit Recorder(NetChanges& changes)
        : touched_(changes.touched()), before_(changes.before_) {}

    // A pixel of colour `old` is about to change. Inlined into the loops of the figures.
    Q_ALWAYS_INLINE void changing(std::size_t at, QRgb old) {
        if (touched_[at] == Touched::yes)
            return;
        touched_[at] = Touched::yes;
        before_.emplace_back(at, old);
    }

private:
    Touched* touched_;
    std::vector<std::pair<std::size_t, QRgb>>& before_;
};
