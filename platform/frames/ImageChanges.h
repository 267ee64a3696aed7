#pragma once

#include "platform/frames/DirtyTiles.h"
#include "platform/frames/NetChanges.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstddef>
#include <vector>

// What of an image changed since it was last shown, to be handed to Qt at the next frame:
// areas noted in logical pixels (kept as tiles, see DirtyTiles) and device pixels set one by
// one with their colours from before (see NetChanges), of which only those that differ in the
// end count. Taken, they are the logical pixels that Qt repaints around them.
class ImageChanges {
public:
    // An image of this size in logical pixels and this many device pixels: nothing changed.
    void reset(QSize logical, std::size_t pixels) {
        tiles_.resize(logical);
        pixels_.reset(pixels);
    }
    // The device pixels set one by one are forgotten: the image is painted in full when shown
    // next.
    void forgetPixels(std::size_t pixels) { pixels_.reset(pixels); }
    void mark(const QRect& logical) { tiles_.mark(logical); }
    // Where the pixels set one by one are noted.
    NetChanges& pixels() { return pixels_; }
    // What changed in `image` (32-bit pixels, its pixels as they are now), as logical pixels,
    // and nothing changed any more.
    QRegion take(const QImage& image);

    // The logical pixels around `device` pixels of an image at `ratio`: where Qt repaints them.
    static QRect logicalPixels(const QRect& device, double ratio);

private:
    // The logical pixels around each device column and each device line, first and last: a
    // frame hands Qt a few hundred changed pixels, each looked up here.
    struct Reach {
        int first, last;
    };
    void fitReaches(const QImage& image);

    DirtyTiles tiles_;
    NetChanges pixels_;
    std::vector<Reach> columns_, lines_;
    double reachesRatio_ = 0;
};
