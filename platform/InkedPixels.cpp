#include "platform/InkedPixels.h"

#include <limits>

void InkedPixels::blank(std::size_t pixels) {
    if (pixels == pixels_) {
        for (const std::size_t at : inked_)
            stamps_[at] = 0;
    } else {
        pixels_ = pixels;
        stamps_ = {};
    }
    inked_.clear();
    start_ = 1;
    known_ = true;
    clearing_ = false;
}

bool InkedPixels::beginClear() {
    if (!known_ || clearing_)
        return false;
    if (start_ == std::numeric_limits<std::uint8_t>::max()) {
        // Out of stamps: the pixels still inked all count as set at the first start.
        for (const std::size_t at : inked_)
            stamps_[at] = 1;
        start_ = 1;
    }
    ++start_;
    clearing_ = true;
    return true;
}

void InkedPixels::release() {
    stamps_ = {};
    inked_ = {};
    known_ = false;
    clearing_ = false;
}
