// What a window shows of its controls after the frames of a run, read back from a real window
// system (X11): what the controls paint, also after the window system exposes the window again
// and where another control lies over the drawing, at every scale the tests run at.
#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/Fonts.h"
#include "platform/runtime/QtServices.h"
#include "platform/screens/Screen.h"
#include "support/FakeServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QImage shownPart(QWidget& screen, const QRect& part) {
    return screen.screen()
        ->grabWindow(screen.winId())
        .toImage()
        .copy(part)
        .convertToFormat(QImage::Format_RGB32);
}

// A shown screen with a surface, a centred label with a border as the experiments' results
// have, and a label standing on the surface, as the series' results do.
class ShownPixelsTest : public testing::Test {
protected:
    ShownPixelsTest() : screen(services, {"Test", "test", 9600, 7200, 0, 0, {}}) {
        surface = new PictureSurface(&screen, QStringLiteral("picture"), {0, 0, 9060, 4560});
        surface->setScale(15, 15);
        onSurface =
            new Label(surface, QStringLiteral("onSurface"), QString(), {3000, 3000, 3000, 375});
        onSurface->setFont(fonts::named(fonts::pGothic, 12));
        onSurface->setCaption(QStringLiteral("π＝ 3.1"));
        label = new Label(&screen, QStringLiteral("label"), QString(), {0, 4800, 4575, 375});
        label->setFont(fonts::named(fonts::pGothic, 12));
        label->setCentred(true);
        label->setBorder(true);
        screen.show();
        settle();
    }

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "the window's pixels are read back from an X server";
    }

    static void settle() { QTest::qWait(100); }
    // One step shown, as a run shows it.
    void frame() { real.doEventsUntilShown(screen); }
    QImage shown(const QWidget& control) {
        return shownPart(screen, QRect(control.mapTo(&screen, QPoint()), control.size()));
    }
    static QImage painted(QWidget& control) {
        return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    FakeServices services;
    QtServices real{QtServices::Sound::Off};
    Screen screen;
    PictureSurface* surface;
    Label* onSurface;
    Label* label;
};

// Changes of every kind: a digit at the end, one amid the text, a new width (the text moves),
// other characters, an empty text, characters whose ink reaches other lines; after each frame the
// window shows the label as Qt paints it.
TEST_F(ShownPixelsTest, ALabelsChangesAreShownAsQtPaintsThem) {
    const QString texts[] = {
        QStringLiteral("π＝ 3.14159265358979"), QStringLiteral("π＝ 3.14159265358971"),
        QStringLiteral("π＝ 3.14159205358971"), QStringLiteral("π＝ 3.1"),
        QStringLiteral("正 999角形"), QStringLiteral("正 1000角形"),
        QStringLiteral("打った点の総数＝ 34 / 100"), QString(), QStringLiteral("円周率"),
        // Characters reaching higher and lower than those before them.
        QStringLiteral("x.y"), QStringLiteral("xÅgy"), QStringLiteral("x_gy")};
    for (const QString& text : texts) {
        label->setCaption(text);
        frame();
        ASSERT_TRUE(shown(*label) == painted(*label)) << "after \"" << text.toStdString() << '"';
    }
}

// The window system shows a window again from the window's backing store: it holds every
// change shown since.
TEST_F(ShownPixelsTest, AWindowExposedAgainShowsItsLatestPixels) {
    label->setCaption(QStringLiteral("正 10角形"));
    settle();
    surface->line({0, 0}, {599, 299}, 12);
    label->setCaption(QStringLiteral("正 11角形"));
    frame();

    // Another window over the screen, then gone: the screen is exposed where it stood.
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(screen.mapToGlobal(QPoint(0, 0)), screen.size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    settle();
    cover.hide();
    settle();

    EXPECT_TRUE(shown(*label) == painted(*label)) << "the label shows its text from before";
    EXPECT_TRUE(shown(*surface) == painted(*surface)) << "the drawing is as it was before";
}

// Where a control lies over the drawing, it stays on top of the drawing's changes.
TEST_F(ShownPixelsTest, AControlOnTheDrawingStaysOverItsChanges) {
    for (int y = 190; y <= 230; y += 2) {
        surface->line({0, double(y)}, {599, double(y)}, 9);
        frame();
    }
    EXPECT_TRUE(shown(*onSurface) == painted(*onSurface)) << "the drawing covered the label";
    EXPECT_TRUE(shown(*surface) == painted(*surface));
}

} // namespace
