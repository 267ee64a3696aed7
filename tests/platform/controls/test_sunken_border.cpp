// The sunken border of a surface takes the outermost two pixels on every side: grey and dark
// grey on the top and left, white and light grey on the bottom and right, with nothing left
// unpainted at the right or bottom edge.
#include "platform/controls/PictureSurface.h"
#include "platform/screens/Screen.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

TEST(SunkenBorder, FillsTheOuterTwoPixelsOnEverySide) {
    FakeServices services;
    Screen screen(services, {"Test", "test", 3000, 1500, 0, 0, {}});
    auto* surface = new PictureSurface(&screen, QStringLiteral("picture"), {0, 0, 1500, 750});
    screen.show();
    const QImage image = surface->grab().toImage();
    ASSERT_EQ(image.size(), QSize(100, 50));

    const QColor white(255, 255, 255);
    const QColor light(212, 208, 200);
    for (int y = 0; y < 50; ++y) {
        EXPECT_EQ(image.pixelColor(99, y), white) << "right edge, y " << y;
        if (y >= 1 && y <= 48) {
            EXPECT_EQ(image.pixelColor(98, y), light) << "inner right edge, y " << y;
        }
    }
    for (int x = 0; x < 100; ++x) {
        EXPECT_EQ(image.pixelColor(x, 49), white) << "bottom edge, x " << x;
        if (x >= 1 && x <= 98) {
            EXPECT_EQ(image.pixelColor(x, 48), light) << "inner bottom edge, x " << x;
        }
    }
    EXPECT_EQ(image.pixelColor(0, 10), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(1, 10), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(50, 25), white); // the drawing inside: the white background
}
