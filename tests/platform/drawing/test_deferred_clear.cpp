#include "platform/drawing/DeferredClear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// A clear that waits leaves the image exactly as a clear at once would, whatever is drawn
// between clears (background too), whenever the image is looked at, after ink drawn
// otherwise, and through many more clears than there are stamps.
TEST(DeferredClear, AClearThatWaitsEndsAsAClearAtOnce) {
    constexpr std::size_t size = 48;
    constexpr std::uint32_t background = 7;
    std::vector<std::uint32_t> image(size, background);
    std::vector<std::uint32_t> expected(size, background);
    DeferredClear ink;
    ink.blank(size);
    const auto finish = [&] { ink.finishClear([&](std::size_t at) { image[at] = background; }); };
    std::mt19937 random(20260311);
    std::uniform_int_distribution<std::size_t> pixel(0, size - 1);
    std::uniform_int_distribution<std::uint32_t> colour(background, background + 3);
    std::uniform_int_distribution<int> percent(0, 99);
    int waited = 0;
    for (int step = 0; step < 3000; ++step) {
        finish();
        if (ink.beginClear()) {
            ++waited;
        } else {
            std::fill(image.begin(), image.end(), background);
            ink.blank(size);
        }
        std::fill(expected.begin(), expected.end(), background);
        for (int k = percent(random) % 12; k > 0; --k) {
            const std::size_t at = pixel(random);
            const std::uint32_t c = colour(random);
            ink.set(at, c != background);
            image[at] = expected[at] = c;
        }
        if (percent(random) < 2) {
            // Ink not known pixel by pixel: a clear can no longer wait.
            finish();
            ink.inkUnknown();
            const std::size_t at = pixel(random);
            image[at] = expected[at] = background + 1;
        }
        if (percent(random) < 30) {
            finish();
            ASSERT_EQ(image, expected) << "at step " << step;
        }
    }
    finish();
    EXPECT_EQ(image, expected);
    EXPECT_GT(waited, 2000); // the clears that waited outnumber the stamps many times
}

} // namespace
