// The image a surface draws into, driven without a window: a host of a fixed size and pixel
// ratio that records whether the drawing told it of changes.
#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"
#include "platform/drawing/SurfaceImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Host : public SurfaceImage::Host {
public:
    Host(QSize size, double ratio) : size_(size), ratio_(ratio) {}
    QSize logicalSize() const override { return size_; }
    double pixelRatio() override { return ratio_; }
    bool drawingChanged() override {
        ++changes;
        return shown;
    }

    bool shown = true;
    int changes = 0;

private:
    QSize size_;
    double ratio_;
};

// The device pixels of `image` that are not the ground.
int inked(const QImage& image, QRgb ground) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != ground;
    return count;
}

const QRgb white = qRgb(255, 255, 255);

// A dot is a square of whole device pixels at every ratio, and what changed is the logical
// pixels around it.
TEST(SurfaceImage, ADotIsASquareOfDevicePixelsAndIsAllThatChanged) {
    for (const double ratio : {1.0, 1.25, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        Host host({200, 100}, ratio);
        SurfaceImage image(host, fonts::defaultFont());
        image.setBackColor(Qt::white);
        image.current();
        image.takeChanges();
        image.pset({150, 300}, 12); // twips: logical pixel (10, 20)
        EXPECT_GT(host.changes, 0);
        const QImage& drawn = image.current();
        EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        const int side = std::max(1, qRound(ratio));
        EXPECT_EQ(inked(drawn, white), side * side);
        const QPoint device(static_cast<int>(10 * ratio), static_cast<int>(20 * ratio));
        EXPECT_EQ(drawn.pixel(device), qbColor(12).rgb());
        const QRegion changed = image.takeChanges();
        EXPECT_TRUE(changed.contains(QPoint(10, 20)));
        // No more than the tile of 8 × 8 logical pixels around it.
        EXPECT_LE(changed.boundingRect().width(), 8);
        EXPECT_LE(changed.boundingRect().height(), 8);
        EXPECT_TRUE(image.takeChanges().isEmpty()); // handed over once
    }
}

// A clear waits for the drawing after it: the same figure drawn again changes nothing, and
// what it no longer covers is background again when the changes are taken.
TEST(SurfaceImage, AClearWaitsForWhatIsDrawnAfterIt) {
    Host host({200, 100}, 2.0);
    SurfaceImage image(host, fonts::defaultFont());
    image.setBackColor(Qt::white);
    const std::vector<QPointF> triangle{{300, 300}, {1500, 300}, {900, 1200}, {300, 300}};
    image.moveTo(triangle.front());
    image.lineThrough(triangle, 9);
    image.takeChanges();
    const QImage first = image.image();

    image.clear();
    image.moveTo(triangle.front());
    image.lineThrough(triangle, 9);
    EXPECT_TRUE(image.takeChanges().isEmpty());
    EXPECT_EQ(image.image(), first);

    image.clear();
    image.moveTo(triangle.front());
    image.lineThrough(std::span(triangle).first(2), 9); // only the top side
    const QRegion changed = image.takeChanges();
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_FALSE(changed.contains(QPoint(40, 10))); // the top side stayed
    const QImage top = image.image();
    EXPECT_LT(inked(top, white), inked(first, white));
    EXPECT_GT(inked(top, white), 0);
    // Nothing of the two other sides is left: the top side alone, drawn on a blank image.
    SurfaceImage fresh(host, fonts::defaultFont());
    fresh.setBackColor(Qt::white);
    fresh.moveTo(triangle.front());
    fresh.lineThrough(std::span(triangle).first(2), 9);
    EXPECT_EQ(top, fresh.image());
}

TEST(SurfaceImage, PrintMovesAlongTheLineAndANewLineGoesDownByTheFontsHeight) {
    Host host({300, 100}, 1.0);
    SurfaceImage image(host, fonts::named(fonts::pGothic, 12));
    image.setBackColor(Qt::white);
    image.print(QStringLiteral("π＝3.14"), 0);
    const QPointF after = image.position();
    EXPECT_GT(after.x(), 0);
    EXPECT_EQ(after.y(), 0);
    EXPECT_GT(inked(image.current(), white), 0);
    image.newLine();
    EXPECT_EQ(image.position().x(), 0);
    EXPECT_GT(image.position().y(), 0);
}

// While nothing shows it, a change is not kept to be shown (the whole image is, when shown
// again); put away, the drawing comes back as it was, or blank when it need not be kept.
TEST(SurfaceImage, PutAwayWhileHiddenAndMadeWholeAgain) {
    Host host({120, 80}, 1.75);
    SurfaceImage image(host, fonts::defaultFont());
    image.setBackColor(Qt::white);
    host.shown = false;
    image.circle({900, 600}, 450, 1);
    const QImage drawn = image.image();
    ASSERT_GT(inked(drawn, white), 0);
    EXPECT_TRUE(image.takeChanges().isEmpty());

    image.putAway(true);
    EXPECT_FALSE(image.made());
    EXPECT_EQ(image.current(), drawn);

    image.putAway(false);
    EXPECT_FALSE(image.made());
    EXPECT_EQ(inked(image.current(), white), 0);
}

} // namespace
