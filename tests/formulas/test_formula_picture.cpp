// The formula picture is drawn black on white from its box's top-left corner, the box's own
// colour showing only beside and below it, and it is drawn from its vector form at the
// display's resolution, never a low-resolution copy scaled up.
#include "FormulaTesting.h"
#include "platform/controls/PictureBox.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

QImage render(QWidget& widget, double ratio) {
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    widget.render(&painter);
    return image;
}

int darkPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100;
    return count;
}

} // namespace

TEST_F(FormulaScreenTest, PictureIsBlackOnWhiteWithTheWindowColourInTheMargin) {
    FormulaScreen& matsunaga = open(ScreenId::MatsunagaPiSquared); // a box in the window's colour
    PictureBox& box = matsunaga.formulaPicture();
    const QImage image = render(box, 1);
    const QRect picture(QPoint(0, 0), box.pictureSize().toSize());
    ASSERT_LT(picture.width(), box.width());

    EXPECT_GT(darkPixels(image, picture), 200);
    EXPECT_EQ(darkPixels(image, image.rect()), darkPixels(image, picture));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(box.width() - 1, 0),
              QGuiApplication::palette().color(QPalette::Window));
}

TEST_F(FormulaScreenTest, PictureIsDrawnAtTheDisplaysResolution) {
    PictureBox& box = open(ScreenId::Machin).formulaPicture();
    const QImage sharp = render(box, 2);
    // A picture enlarged from one drawn at a pixel per logical pixel would repeat each pixel
    // in a 2 × 2 block (or blur it); strokes drawn at the finer resolution break the blocks.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < sharp.height(); y += 2)
        for (int x = 0; x + 1 < sharp.width(); x += 2) {
            const QRgb p = sharp.pixel(x, y);
            mixedBlocks += qAbs(qGray(p) - qGray(sharp.pixel(x + 1, y))) > 100 ||
                           qAbs(qGray(p) - qGray(sharp.pixel(x, y + 1))) > 100;
        }
    EXPECT_GT(mixedBlocks, 100);
}
