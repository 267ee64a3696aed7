// An image put away compressed comes back the same, pixel for pixel, with its ratio and
// resolution.
#include "platform/drawing/KeptImage.h"

#include <gtest/gtest.h>

namespace {

TEST(KeptImage, ComesBackAsItWasKept) {
    for (const double ratio : {1.0, 1.75, 2.0}) {
        QImage image(QSize(57, 31), QImage::Format_RGB32);
        image.fill(Qt::white);
        // One pixel in every third column, at a row that wraps within the height: x = 6 gives 42 %
        // 31 = row 11. The colour changes with x, so a shifted or swapped pixel shows.
        for (int x = 0; x < image.width(); x += 3)
            image.setPixel(x, (x * 7) % image.height(), qRgb(x, 255 - x, 128));
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.setDevicePixelRatio(ratio);

        KeptImage kept;
        EXPECT_TRUE(kept.empty());
        kept.keep(image);
        EXPECT_FALSE(kept.empty());
        const QImage back = kept.take();
        EXPECT_TRUE(kept.empty());
        EXPECT_EQ(back, image);
        // QImage's equality compares the pixels but not the ratio or resolution, so these need
        // checks of their own.
        EXPECT_EQ(back.devicePixelRatio(), ratio);
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(back.dotsPerMeterY(), 3780);
    }
}

TEST(KeptImage, NothingKeptGivesANullImage) {
    KeptImage kept;
    EXPECT_TRUE(kept.take().isNull());
    QImage image(QSize(4, 4), QImage::Format_RGB32);
    image.fill(Qt::black);
    kept.keep(image);
    // Clearing drops the kept image, so the take after it finds nothing, as before the first keep.
    kept.clear();
    EXPECT_TRUE(kept.take().isNull());
}

} // namespace
