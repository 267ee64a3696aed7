/*
 * Drops the noted changes; the next Recorder makes the flags anew.
 */
#include "platform/frames/NetChanges.h"

void NetChanges::reset(std::size_t pixels) {
    pixels_ = pixels;
    touched_ = {};
    before_ = {};
}
