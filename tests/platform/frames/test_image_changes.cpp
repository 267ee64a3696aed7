// What of an image is handed to Qt at a frame: marked areas, and the device pixels set one by
// one that differ in the end, as the logical pixels around them.
#include "platform/frames/ImageChanges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QImage blank(QSize logical, double ratio) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    return image;
}

std::size_t pixelCount(const QImage& image) {
    return static_cast<std::size_t>(image.bytesPerLine() / 4 * image.height());
}

// Sets a device pixel as the drawing does: noted with its colour before, then changed.
void set(ImageChanges& changes, QImage& image, QPoint at, QRgb colour) {
    NetChanges::Recorder recorder(changes.pixels());
    const auto offset = static_cast<std::size_t>(at.y() * image.bytesPerLine() / 4 + at.x());
    recorder.changing(offset, image.pixel(at));
    image.setPixel(at, colour);
}

TEST(ImageChanges, APixelSetAndSetBackIsNoChange) {
    QImage image = blank({64, 32}, 1.0);
    ImageChanges changes;
    changes.reset({64, 32}, pixelCount(image));
    set(changes, image, {10, 5}, qRgb(255, 0, 0));
    set(changes, image, {10, 5}, qRgb(255, 255, 255));
    EXPECT_TRUE(changes.take(image).isEmpty());

    set(changes, image, {40, 20}, qRgb(0, 0, 255));
    const QRegion changed = changes.take(image);
    EXPECT_TRUE(changed.contains(QPoint(40, 20)));
    EXPECT_FALSE(changed.contains(QPoint(10, 5)));
    EXPECT_TRUE(changes.take(image).isEmpty()); // taken once
}

TEST(ImageChanges, MarkedAreasAreTakenTooUntilForgotten) {
    QImage image = blank({64, 32}, 1.0);
    ImageChanges changes;
    changes.reset({64, 32}, pixelCount(image));
    changes.mark(QRect(0, 0, 4, 4));
    EXPECT_TRUE(changes.take(image).contains(QPoint(2, 2)));
    // Pixels forgotten are not handed over (the image is painted whole instead).
    set(changes, image, {30, 10}, qRgb(0, 0, 0));
    changes.forgetPixels(pixelCount(image));
    EXPECT_TRUE(changes.take(image).isEmpty());
}

// Device pixels map to the logical pixels they fall in, whole, at fractional ratios too.
TEST(ImageChanges, DevicePixelsAreTheLogicalPixelsAroundThem) {
    struct Case {
        double ratio;
        QRect device, logical;
    };
    const Case cases[] = {
        {1.0, {7, 3, 1, 1}, {7, 3, 1, 1}},  {2.0, {7, 3, 1, 1}, {3, 1, 1, 1}},
        {2.0, {6, 2, 2, 2}, {3, 1, 1, 1}},  {1.75, {7, 7, 1, 1}, {4, 4, 1, 1}},
        {1.75, {6, 6, 2, 1}, {3, 3, 2, 1}}, {1.25, {0, 0, 5, 5}, {0, 0, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(ImageChanges::logicalPixels(c.device, c.ratio), c.logical);
    }
    QImage image = blank({40, 20}, 2.0);
    ImageChanges changes;
    changes.reset({40, 20}, pixelCount(image));
    set(changes, image, {61, 31}, qRgb(0, 0, 0));
    EXPECT_TRUE(changes.take(image).contains(QPoint(30, 15)));
}

// The same changes taken at one ratio after another, as a surface moved between screens
// sees them: each device pixel, the last column and line too, as the logical pixels around it
// at the ratio of the image it is taken from.
TEST(ImageChanges, EachRatioTakesTheLogicalPixelsAroundItsOwnDevicePixels) {
    const QSize logical(41, 23);
    ImageChanges changes;
    for (const double ratio : {1.0, 1.75, 1.25, 2.0, 2.5, 1.0}) {
        SCOPED_TRACE(ratio);
        QImage image(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio))),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(ratio);
        changes.reset(logical, pixelCount(image));
        const QPoint last(image.width() - 1, image.height() - 1);
        DirtyTiles expected; // the tiles marked with the logical pixels of each
        expected.resize(logical);
        for (const QPoint at : {QPoint(0, 0), QPoint(9, 4), QPoint(10, 4), last,
                                QPoint(last.x(), 3), QPoint(5, last.y())}) {
            set(changes, image, at, qRgb(0, 0, 0));
            expected.mark(ImageChanges::logicalPixels(QRect(at, QSize(1, 1)), ratio));
        }
        EXPECT_EQ(changes.take(image), expected.take());
    }
}

} // namespace
