#pragma once

#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <utility>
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
