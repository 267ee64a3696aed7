#pragma once

#include <QRgb>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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
