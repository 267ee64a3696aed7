/*
 * Decides when a clear can wait and keeps the stamps that tell ink set before its start from ink
 * set after it.
 */
#include "platform/drawing/DeferredClear.h"

void DeferredClear::blank(std::size_t pixels) {
    if (pixels == pixels_) {
        for (const std::size_t at : inked_)
            stamps_[at] = Stamp::none;
    } else {
        pixels_ = pixels;
        stamps_ = {};
    }
    inked_.clear();
    start_ = Stamp::first;
    known_ = true;
    clearing_ = false;
}

bool DeferredClear::beginClear() {
    if (!known_ || clearing_)
        return false;
    if (start_ == Stamp::last) {
        // Out of stamps: the pixels still inked all count as set at the first start.
        for (const std::size_t at : inked_)
            stamps_[at] = Stamp::first;
        start_ = Stamp::first;
    }
    // After stamp 255 the inked pixels hold 1 and the new start is 2, so finishClear still tells
    // them from pixels set later.
    start_ = next(start_);
    clearing_ = true;
    return true;
}

void DeferredClear::release() {
    stamps_ = {};
    inked_ = {};
    known_ = false;
    clearing_ = false;
}
