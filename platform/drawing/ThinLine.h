#pragma once

#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

// The pixels of an aliased line one device pixel wide, with square ends, between two whole
// pixel positions: the same pixels Qt's raster engine sets for such a line on an image, found
// with its rule (the line walked along its longer axis in 16.16 fixed point, one pixel per
// step, half a pixel added at each end), but without the cost Qt spends on every line before
// its first pixel. The figures draw thousands of short lines a second.
namespace thinline {

// The rule itself; `plot(x, y)` is called once for each pixel, in order along the line.
template <typename Plot> void forEachPixelByRule(QPoint from, QPoint to, Plot&& plot) {
    // 26.6 fixed point, as Qt takes the ends.
    std::int64_t x1 = std::int64_t{from.x()} * 64, y1 = std::int64_t{from.y()} * 64;
    std::int64_t x2 = std::int64_t{to.x()} * 64, y2 = std::int64_t{to.y()} * 64;
    if (x1 == x2 && y1 == y2) {
        plot(from.x(), from.y());
        return;
    }
    const bool steep = std::llabs(x2 - x1) < std::llabs(y2 - y1);
    if (!steep) {
        // Walked along x: the same as walking along y with the axes swapped.
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const std::int64_t slope = (x2 - x1) * 65536 / (y2 - y1); // across per step, 16.16
    std::int64_t across = x1 * 1024;                          // 26.6 to 16.16
    // Square ends: half a pixel more at both ends.
    y1 -= 32;
    y2 += 32;
    across -= slope >> 1;
    std::int64_t along = (y1 + 32) >> 6;
    const std::int64_t end = (y2 + 32) >> 6;
    const std::int64_t round = slope > 0 ? 32 : 0;
    if (along == end)
        return;
    across += ((along * 64 + round - y1) * slope) >> 6;
    for (; along < end; ++along, across += slope) {
        const auto a = static_cast<int>(across >> 16);
        const auto b = static_cast<int>(along);
        if (steep)
            plot(a, b);
        else
            plot(b, a);
    }
}

// The pixels of every line that reaches at most `shortReach` pixels along each axis, from
// (0, 0), found once with the rule. A line's pixels move with its ends (they are whole
// pixels, and the rule's arithmetic is exact), so a short line is its pattern moved to its
// start. The sides of many-sided polygons are such lines, hundreds of thousands in a run.
inline constexpr int shortReach = 3;

struct ShortLinePattern {
    int count = 0;
    std::array<QPoint, 2 * shortReach + 2> pixels;
    // The same but for the line's start, (0, 0), for a line that goes on from the one before:
    // the start is set already.
    int countPastStart = 0;
    std::array<QPoint, 2 * shortReach + 2> pastStart;
};

inline const std::array<ShortLinePattern, (2 * shortReach + 1) * (2 * shortReach + 1)>&
shortLinePatterns() {
    static const auto patterns = [] {
        std::array<ShortLinePattern, (2 * shortReach + 1) * (2 * shortReach + 1)> made{};
        for (int dy = -shortReach; dy <= shortReach; ++dy)
            for (int dx = -shortReach; dx <= shortReach; ++dx) {
                ShortLinePattern& pattern = made[static_cast<std::size_t>(
                    (dy + shortReach) * (2 * shortReach + 1) + dx + shortReach)];
                forEachPixelByRule(QPoint(0, 0), QPoint(dx, dy), [&](int x, int y) {
                    pattern.pixels[static_cast<std::size_t>(pattern.count++)] = QPoint(x, y);
                    if (x != 0 || y != 0)
                        pattern.pastStart[static_cast<std::size_t>(pattern.countPastStart++)] =
                            QPoint(x, y);
                });
            }
        return made;
    }();
    return patterns;
}

// The pattern of a short line from (0, 0) to (dx, dy), or none when the line reaches further.
inline const ShortLinePattern* shortLinePattern(int dx, int dy) {
    if (std::abs(dx) > shortReach || std::abs(dy) > shortReach)
        return nullptr;
    return &shortLinePatterns()[static_cast<std::size_t>((dy + shortReach) * (2 * shortReach + 1) +
                                                         dx + shortReach)];
}

} // namespace thinline

// `plot(x, y)` is called once for each pixel, in order along the line; with `startSet`, for
// each but the line's start (a line going on from the one before, which set that pixel).
template <typename Plot>
Q_ALWAYS_INLINE void forEachThinLinePixel(QPoint from, QPoint to, Plot&& plot,
                                          bool startSet = false) {
    const thinline::ShortLinePattern* pattern =
        thinline::shortLinePattern(to.x() - from.x(), to.y() - from.y());
    if (!pattern) {
        thinline::forEachPixelByRule(from, to, [&](int x, int y) {
            if (!startSet || x != from.x() || y != from.y())
                plot(x, y);
        });
        return;
    }
    const int count = startSet ? pattern->countPastStart : pattern->count;
    const QPoint* pixels = startSet ? pattern->pastStart.data() : pattern->pixels.data();
    for (int k = 0; k < count; ++k)
        plot(from.x() + pixels[k].x(), from.y() + pixels[k].y());
}
