// The three pages of the proof as the student sees them: every formula picture whole at its
// own size in its box, every caption and bracket line visible, nothing covering anything.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/PictureSurface.h"
#include "proof/ProofPageLayout.h"
#include "support/FakeServices.h"

#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

constexpr ScreenId pages[] = {ScreenId::ProofFirstPage, ScreenId::ProofSecondPage,
                              ScreenId::ProofThirdPage};

bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

int darkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += dark(image.pixel(x, y));
    return count;
}

// The picture drawn alone, at its own size, on white.
QImage pictureAlone(const QString& resource, double ratio) {
    QSvgRenderer renderer(resource);
    const QSizeF size = renderer.defaultSize();
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Pixels that differ between `expected` and the same-sized area of `shown` at `at`.
int differences(const QImage& expected, const QImage& shown, QPoint at) {
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            count += expected.pixel(x, y) != shown.pixel(at.x() + x, at.y() + y);
    return count;
}

class ProofPages : public testing::Test {
protected:
    // The page's picture surface as shown, with everything on it.
    PictureSurface& shown(ScreenId id) {
        AppScreen& screen = screens.screen(id);
        screen.show();
        auto* surface = screen.findChild<PictureSurface*>(QStringLiteral("picture"));
        EXPECT_TRUE(surface);
        return *surface;
    }

    FakeServices services;
    ScreenRegistry screens{services};
};

// Each box stands at its place inside the picture surface and shows its picture from its top-left
// corner at the picture's own size; on the finished page no neighbour, caption or edge hides
// any part of it.
TEST_F(ProofPages, EveryFormulaIsShownWholeInItsBox) {
    QSet<QString> resources;
    for (ScreenId id : pages) {
        PictureSurface& surface = shown(id);
        const QImage page = surface.grab().toImage();
        const double ratio = page.devicePixelRatio();
        const QRect inside(surface.innerOrigin(), surface.innerSize());
        const auto boxes = surface.findChildren<PictureBox*>();
        EXPECT_EQ(boxes.size(), qsizetype(proofPageLayout(id).pictures.size()));
        for (const PictureBox* box : boxes) {
            SCOPED_TRACE(box->resource().toStdString());
            resources.insert(box->resource());
            EXPECT_TRUE(inside.contains(box->geometry()));
            const QImage alone = pictureAlone(box->resource(), ratio);
            EXPECT_GT(darkPixels(alone), 0);
            EXPECT_TRUE(
                box->rect().contains(QRect(QPoint(0, 0), alone.deviceIndependentSize().toSize())))
                << box->width() << " x " << box->height();
            EXPECT_EQ(differences(alone, page, box->pos() * ratio), 0);
        }
        screens.screen(id).hide();
    }
    // The 22 pictures of the proof, each on one page only.
    EXPECT_EQ(resources.size(), 22);
}

// The captions and the two brackets of the second page are drawn, not covered.
TEST_F(ProofPages, CaptionsAndBracketsAreVisible) {
    for (ScreenId id : pages) {
        PictureSurface& surface = shown(id);
        const QImage page = surface.grab().toImage();
        const double ratio = page.devicePixelRatio();
        for (const ProofCaption& caption : proofPageLayout(id).captions) {
            SCOPED_TRACE(caption.name.toStdString());
            const auto* label = surface.findChild<QLabel*>(caption.name);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
            const QRect area(label->pos() * ratio, label->size() * ratio);
            EXPECT_GT(darkPixels(page.copy(area)), 0);
        }
        for (const LineShape& line : surface.shapes().lines()) {
            SCOPED_TRACE(line.name.toStdString());
            const QPointF middle = (line.from + line.to) / 2 / 15.0 + surface.innerOrigin();
            EXPECT_TRUE(dark(page.pixel((middle * ratio).toPoint())));
        }
        screens.screen(id).hide();
    }
}

} // namespace
