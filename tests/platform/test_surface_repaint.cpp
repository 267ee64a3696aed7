#include "platform/PictureSurface.h"
#include "platform/Screen.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Every drawing shown on screen reaches the screen: after each batch of operations the
// surface is painted again, also after its window was hidden and shown in between.
TEST(SurfaceRepaint, EveryBatchOfDrawingIsPainted) {
    FakeServices services;
    Screen screen(services, {"Test", "test", 6000, 6000, 0, 0, {}});
    auto* surface = new PictureSurface(&screen, QStringLiteral("picture"), {0, 0, 5000, 5000});
    PaintCounter counter;
    surface->installEventFilter(&counter);
    screen.show();
    QApplication::processEvents();

    const auto paintsAfter = [&](const std::function<void()>& draw) {
        const int before = counter.paints;
        draw();
        QApplication::processEvents();
        return counter.paints - before;
    };
    EXPECT_GE(paintsAfter([&] {
                  for (int k = 0; k < 1000; ++k)
                      surface->pset({double(k), 100}, 12);
              }),
              1);
    EXPECT_GE(paintsAfter([&] { surface->line({0, 0}, {3000, 3000}, 9); }), 1);
    EXPECT_GE(paintsAfter([&] { surface->circle({2000, 2000}, 300, 2); }), 1);
    EXPECT_GE(paintsAfter([&] { surface->print(QStringLiteral("π")); }), 1);
    EXPECT_EQ(paintsAfter([] {}), 0);

    screen.hide();
    surface->pset({10, 10}, 1); // drawn while hidden
    screen.show();
    QApplication::processEvents();
    EXPECT_GE(paintsAfter([&] { surface->pset({20, 20}, 1); }), 1);
}

} // namespace
