#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/Fonts.h"
#include "platform/drawing/PaintTarget.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A drawing and labels painted into the window's image, their pixels set there without a
// painter, come out as painted through one (a picture of the window): whole and in parts, on
// a surface with a border, a label standing on the drawing and one with a border of its own.
TEST(PaintTarget, PaintingWithoutAPainterSetsThePixelsAPainterWould) {
    QWidget window;
    window.resize(400, 300);
    window.setAutoFillBackground(true);
    auto* surface = new PictureSurface(&window, QStringLiteral("picture"), {150, 150, 4500, 3000});
    surface->setScale(15, 15);
    auto* onDrawing =
        new Label(surface, QStringLiteral("onDrawing"), QString(), {600, 600, 2400, 375});
    onDrawing->setFont(fonts::named(fonts::pGothic, 12));
    auto* bordered =
        new Label(&window, QStringLiteral("bordered"), QString(), {150, 3450, 3000, 375});
    bordered->setFont(fonts::named(fonts::pGothic, 12));
    bordered->setBorder(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int step = 0;
    for (const QRegion& part : {QRegion(window.rect()), QRegion(20, 20, 150, 90),
                                QRegion(40, 55, 120, 10) + QRegion(30, 230, 80, 20)}) {
        ++step;
        surface->line({0, 0}, {280.0 - 40 * step, 190}, 12);
        surface->circle({150, 100}, 20.0 * step, 9);
        for (int k = 0; k < 200; ++k)
            surface->pset({double(k), 150.0 + (k + step) % 7}, 1);
        onDrawing->setCaption(QStringLiteral("π＝ 3.14159%1").arg(step));
        bordered->setCaption(QStringLiteral("正%1角形").arg(step * 111));
        window.repaint(part);
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QRect& r : part)
            EXPECT_EQ(shown.copy(r), painted.copy(r))
                << "step " << step << " at " << r.x() << "," << r.y();
    }
}

// Nothing to set directly where the paint is not one Qt is making into an image: no device,
// a device that is no image, or an image with no clip set for a paint.
TEST(PaintTarget, OnlyAPaintQtIsMakingIntoAnImageHasATarget) {
    EXPECT_FALSE(paintTargetOf(nullptr, {}));
    QImage image(20, 20, QImage::Format_RGB32);
    EXPECT_FALSE(paintTargetOf(&image, {}));
    QImage indexed(20, 20, QImage::Format_Indexed8);
    EXPECT_FALSE(paintTargetOf(&indexed, {}));
}

} // namespace
