#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the drawing of an image set pixel by pixel left ink (pixels not of the background),
// so that clearing the image can wait: a figure cleared and drawn again mostly sets the same
// pixels again. The clear only marks a new start; every pixel set from then on is stamped
// with it, and finishing the clear gives back the inked pixels not set since, the ones to be
// background again. The image is then exactly as if it had been cleared at once, and the
// pixels that changed are only those that really did.
//
// Pixels are numbered by their offset in the image. Ink drawn otherwise (text, Qt's
// figures) is not known pixel by pixel; until the next full clear, a clear cannot wait.
class DeferredClear {
public:
    // A blank image of this many pixels: every inked pixel is known (there are none).
    void blank(std::size_t pixels);
    // Ink was drawn that is not known pixel by pixel.
    void inkUnknown() { known_ = false; }
    bool known() const { return known_; }

    class Setter;
    // A pixel set by the drawing; `ink` when its colour is not the background.
    void set(std::size_t at, bool ink);

    // A clear that waits: true when every inked pixel is known, and the clear is begun. A
    // clear under way must be finished first.
    bool beginClear();
    bool clearing() const { return clearing_; }
    // Ends a clear begun: `restore(at)` for each inked pixel not set since it began.
    template <typename Restore> void finishClear(Restore&& restore) {
        if (!clearing_)
            return;
        clearing_ = false;
        std::size_t kept = 0;
        for (const std::size_t at : inked_) {
            if (stamps_[at] == start_) {
                inked_[kept++] = at;
            } else {
                stamps_[at] = Stamp::none;
                restore(at);
            }
        }
        inked_.resize(kept);
    }
    // Gives back the memory, and with it the knowledge of the ink.
    void release();

private:
    friend class Setter;
    // Per pixel: none for no ink, else the start it was set in. A byte of a type of its own:
    // a store to a character type could alias anything, and the loops that set pixels would
    // read everything they hold in registers again after each.
    enum class Stamp : std::uint8_t { none = 0, first = 1, last = 255 };
    static Stamp next(Stamp s) { return static_cast<Stamp>(static_cast<std::uint8_t>(s) + 1); }

    // The stamps, made when first needed.
    Stamp* stamps() {
        if (stamps_.empty())
            stamps_.assign(pixels_, Stamp::none);
        return stamps_.data();
    }

    std::size_t pixels_ = 0;
    std::vector<Stamp> stamps_;
    std::vector<std::size_t> inked_; // the pixels with a stamp
    Stamp start_ = Stamp::first;
    bool known_ = false;
    bool clearing_ = false;
};

// Sets the pixels of one drawing operation, as DeferredClear::set does, with the stamps at hand:
// the ink must not change otherwise while it is in use.
class DeferredClear::Setter {
public:
    explicit Setter(DeferredClear& ink)
        : stamps_(ink.known_ ? ink.stamps() : nullptr), inked_(ink.inked_), start_(ink.start_) {}

    // Inlined into the loops of the figures, which set a few thousand pixels a frame.
    Q_ALWAYS_INLINE void set(std::size_t at, bool ink) {
        if (stamps_)
            setKnown(at, ink);
    }
    // Whether the ink is known pixel by pixel: else setting a pixel notes nothing.
    bool known() const { return stamps_ != nullptr; }
    // As set, where the ink is known.
    Q_ALWAYS_INLINE void setKnown(std::size_t at, bool ink) {
        Stamp& stamp = stamps_[at];
        if (stamp == Stamp::none) {
            if (!ink)
                return;
            inked_.push_back(at);
        }
        stamp = start_;
    }

private:
    Stamp* stamps_; // none while the ink is not known
    std::vector<std::size_t>& inked_;
    Stamp start_;
};

inline void DeferredClear::set(std::size_t at, bool ink) {
    Setter(*this).set(at, ink);
}
