#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"
#include "platform/runtime/QtServices.h"
#include "platform/screens/Screen.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Records what of a widget reaches its window: each paint event it receives, where and when.
class PaintLog : public QObject {
public:
    struct Paint {
        QRect rect; // around all that is painted
        int area;   // of what is painted, in pixels
        qint64 at;  // milliseconds
    };
    PaintLog() { clock.start(); }
    std::vector<Paint> paints;
    QElapsedTimer clock;
    void add(const QRegion& region) {
        int area = 0;
        for (const QRect& r : region)
            area += r.width() * r.height();
        paints.push_back({region.boundingRect(), area, clock.elapsed()});
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            add(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// A shown screen with a surface (600 × 300 logical pixels inside its border, one unit a
// pixel) and a centred label, and the paints each of them receives.
class RepaintTest : public testing::Test {
protected:
    RepaintTest() : screen(services, {"Test", "test", 9600, 6000, 0, 0, {}}) {
        surface = new PictureSurface(&screen, QStringLiteral("picture"), {0, 0, 9060, 4560});
        surface->setScale(15, 15);
        label = new Label(&screen, QStringLiteral("label"), QString(), {0, 4800, 4575, 375});
        label->setCentred(true);
        surface->installEventFilter(&surfacePaints);
        label->installEventFilter(&labelPaints);
        screen.show();
        settle();
        surfacePaints.paints.clear();
        labelPaints.paints.clear();
    }

    // Long enough for the frame after any change.
    static void settle() { QTest::qWait(100); }

    // What of the label is painted when its text, shown as `from`, changes to `to`.
    std::vector<PaintLog::Paint> labelPaintsChanging(const QString& from, const QString& to) {
        label->setCaption(from);
        settle();
        labelPaints.paints.clear();
        label->setCaption(to);
        settle();
        return labelPaints.paints;
    }

    FakeServices services;
    Screen screen;
    PictureSurface* surface;
    Label* label;
    PaintLog surfacePaints;
    PaintLog labelPaints;
};

// Whatever is drawn reaches the screen within a frame, also what was drawn while the window
// was hidden; and nothing is painted when nothing changed.
TEST_F(RepaintTest, EveryChangeIsPaintedWithinAFrame) {
    const auto paintsAfter = [&](const std::function<void()>& draw) {
        const std::size_t before = surfacePaints.paints.size();
        draw();
        settle();
        return surfacePaints.paints.size() - before;
    };
    EXPECT_GE(paintsAfter([&] {
                  for (int k = 0; k < 1000; ++k)
                      surface->pset({double(k % 600), 100}, 12);
              }),
              1u);
    EXPECT_GE(paintsAfter([&] { surface->line({0, 0}, {599, 299}, 9); }), 1u);
    EXPECT_GE(paintsAfter([&] { surface->circle({300, 150}, 50, 2); }), 1u);
    EXPECT_GE(paintsAfter([&] { surface->print(QStringLiteral("π")); }), 1u);
    EXPECT_EQ(paintsAfter([] {}), 0u);

    screen.hide();
    surface->pset({10, 10}, 1); // drawn while hidden
    screen.show();
    settle();
    EXPECT_GE(paintsAfter([&] { surface->pset({20, 20}, 1); }), 1u);
}

// A run that changes the picture and the labels at every step, pumping events after each,
// repaints them once a display frame at most, and its last state is on the screen.
TEST_F(RepaintTest, ARunRepaintsAtTheDisplaysPaceAndShowsItsLastState) {
    QElapsedTimer run;
    run.start();
    int step = 0;
    while (run.elapsed() < 300) {
        surface->pset({double(step % 600), double(step / 600 % 300)}, 12);
        label->setCaption(QStringLiteral("打った点の総数＝ %1").arg(++step));
        QCoreApplication::processEvents();
    }
    settle();
    ASSERT_GT(step, 100) << "the run was too slow to say anything about pacing";
    for (const PaintLog* log : {&surfacePaints, &labelPaints}) {
        ASSERT_GE(log->paints.size(), 2u);
        // One frame of 60 Hz is 16.7 ms; the frames of a busy run come no closer than that
        // (allowing for the timer's granularity).
        for (std::size_t k = 1; k < log->paints.size(); ++k)
            EXPECT_GE(log->paints[k].at - log->paints[k - 1].at, 12);
        EXPECT_LT(log->paints.size(), static_cast<std::size_t>(step) / 4);
    }
    // The last point and count are on the screen: the last frame came after them.
    const QImage shown = screen.screen()->grabWindow(screen.winId()).toImage();
    const QPoint last = surface->mapTo(&screen, surface->innerOrigin()) +
                        QPoint((step - 1) % 600, (step - 1) / 600 % 300);
    EXPECT_EQ(QColor(shown.pixel(last)), QColor(255, 0, 0));
    EXPECT_EQ(label->caption(), QStringLiteral("打った点の総数＝ %1").arg(step));
    EXPECT_TRUE(shown.copy(label->geometry()) ==
                label->grab().toImage().convertToFormat(shown.format()))
        << "the label does not show its last count";
}

// A point repaints its neighbourhood, not the surface, and never the border; a figure drawn
// again over itself repaints nothing.
TEST_F(RepaintTest, OnlyWhatChangedIsPaintedAgain) {
    surface->pset({300, 150}, 12);
    settle();
    ASSERT_FALSE(surfacePaints.paints.empty());
    const QRect inner(surface->innerOrigin(), surface->innerSize());
    for (const PaintLog::Paint& paint : surfacePaints.paints) {
        EXPECT_TRUE(inner.contains(paint.rect)) << "the border was painted again";
        EXPECT_LE(paint.area, 100);
    }

    surfacePaints.paints.clear();
    surface->pset({300, 150}, 12); // the same point again
    surface->line({10, 10}, {100, 10}, 9);
    settle();
    surfacePaints.paints.clear();
    surface->line({10, 10}, {100, 10}, 9); // the same line again
    settle();
    EXPECT_TRUE(surfacePaints.paints.empty());
}

// A figure cleared and drawn again at every step, a little different each time, is on the
// screen exactly as drawn after each frame, though only what changed is painted again: also
// when text drawn by Qt comes between, and when a step draws nothing after its clear.
TEST_F(RepaintTest, AFigureRedrawnStepByStepIsShownAsDrawnAndPaintedWhereItChanged) {
    QtServices real(QtServices::Sound::Off);
    const QRect inner(surface->mapTo(&screen, surface->innerOrigin()), surface->innerSize());
    const auto shown = [&] {
        return screen.screen()
            ->grabWindow(screen.winId())
            .toImage()
            .copy(inner)
            .convertToFormat(QImage::Format_RGB32);
    };
    std::vector<QPointF> ring;
    for (double t = 0; t <= 6.28; t += 0.01)
        ring.emplace_back(150 + 100 * std::cos(t), 150 + 100 * std::sin(t));
    const PlacedPoints circle(ring);
    const int figureArea = 201 * 201;
    for (int sides = 3; sides <= 60; ++sides) {
        surfacePaints.paints.clear();
        surface->cls();
        if (sides % 11 != 0) {
            surface->psetAll(circle, 1);
            std::vector<QPointF> corners;
            for (int k = 0; k <= sides; ++k)
                corners.emplace_back(150 + 100 * std::cos(6.283185 * k / sides),
                                     150 + 100 * std::sin(6.283185 * k / sides));
            surface->pset(corners.front(), 12);
            surface->lineThrough(corners, 12);
        }
        if (sides % 13 == 0)
            surface->print(QStringLiteral("π"));
        real.doEventsUntilShown(screen);
        ASSERT_EQ(shown(), surface->image()) << "after the " << sides << "-gon";
        int painted = 0;
        for (const PaintLog::Paint& paint : surfacePaints.paints)
            painted += paint.area;
        // Many sides close to one another: the few pixels that moved, not the figure.
        if (sides > 20 && sides % 11 != 1 && sides % 13 != 1 && sides % 13 != 0) {
            EXPECT_LT(painted, figureArea / 4) << "after the " << sides << "-gon";
        }
    }
}

// A label whose text keeps its width repaints the characters that changed, on the lines their
// ink reaches, not the whole label and no pixel elsewhere; one whose width changes repaints all
// of it.
TEST_F(RepaintTest, ALabelRepaintsTheCharactersThatChanged) {
    const QRect area = label->contentsRect();
    auto paints = labelPaintsChanging(QStringLiteral("π＝ 3.14159265358979"),
                                      QStringLiteral("π＝ 3.14159265358971"));
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_LT(paints[0].area, area.height() * label->width() / 4);
    EXPECT_GT(paints[0].rect.left(), area.center().x())
        << "more than the end of the text was painted";

    // A count amid the text: around it, and nothing at either side.
    paints = labelPaintsChanging(QStringLiteral("正 123 角形"), QStringLiteral("正 124 角形"));
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_GT(paints[0].rect.left(), area.left());
    EXPECT_LT(paints[0].rect.right(), area.right());
    // Only the lines the digits' ink reaches, not those above and below them.
    const QFontMetrics metrics(label->font());
    const QRect ink = (metrics.boundingRect(u'3') | metrics.boundingRect(u'4'))
                          .translated(0, area.top() + metrics.ascent());
    EXPECT_LE(paints[0].rect.top(), ink.top());
    EXPECT_GE(paints[0].rect.bottom(), ink.bottom());
    EXPECT_LT(paints[0].rect.height(), area.height());

    paints = labelPaintsChanging(label->text(), QStringLiteral("π＝ 3.1"));
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].rect, area);
    EXPECT_EQ(label->text(), QStringLiteral("π＝ 3.1"));
}

// A change is shown whole even when a corner of the label was painted before the window's
// next frame (a picture taken of it, or the window system exposing a strip of the window).
TEST_F(RepaintTest, AChangeIsShownWholeAfterAPartOfTheLabelWasPaintedEarly) {
    label->setCaption(QStringLiteral("［中止］をクリックすると止まります..."));
    settle();
    label->setCaption(QString());
    QImage corner(1, 1, QImage::Format_RGB32);
    label->render(
        &corner, QPoint(),
        QRegion(label->contentsRect().topLeft().x(), label->contentsRect().topLeft().y(), 1, 1));
    settle();
    // What the window shows: the screen's picture of it is its backing store.
    const QImage shown =
        screen.screen()->grabWindow(screen.winId()).toImage().copy(label->geometry());
    const QImage expected = label->grab().toImage().convertToFormat(shown.format());
    EXPECT_TRUE(shown == expected) << "the label still shows a part of its old text";
}

// The program's pump for runs that show every step: it returns once what was drawn is on
// the screen, so steps come at most one a frame.
TEST_F(RepaintTest, ThePumpOfAShownStepReturnsOnceTheStepIsOnTheScreen) {
    QtServices real(QtServices::Sound::Off);
    QElapsedTimer run;
    run.start();
    for (int step = 0; step < 10; ++step) {
        surface->pset({double(step), 0}, 12);
        real.doEventsUntilShown(screen);
        EXPECT_FALSE(screen.repaintHeld());
    }
    EXPECT_GE(surfacePaints.paints.size(), 10u);
    EXPECT_GE(run.elapsed(), 9 * 12);
}

// A hidden screen gives its window back and keeps its drawing compactly; shown again, both
// are as they were.
TEST_F(RepaintTest, AHiddenScreenKeepsItsDrawingButNotItsWindow) {
    surface->line({0, 150}, {599, 150}, 12);
    surface->print(QStringLiteral("円周率"));
    const QImage before = surface->image();
    const QRect geometry = screen.geometry();

    screen.hide();
    settle();
    EXPECT_EQ(screen.windowHandle(), nullptr);
    EXPECT_EQ(surface->image(), before);

    screen.show();
    settle();
    EXPECT_NE(screen.windowHandle(), nullptr);
    EXPECT_EQ(screen.geometry(), geometry);
    QImage shown(screen.size(), QImage::Format_RGB32);
    screen.render(&shown);
    const QPoint middle = surface->mapTo(&screen, surface->innerOrigin()) + QPoint(300, 150);
    EXPECT_EQ(QColor(shown.pixel(middle)), QColor(255, 0, 0));
}

} // namespace
