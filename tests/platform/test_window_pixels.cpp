// Controls that put their changed pixels into the window themselves, on a window system that
// takes them (X11): the window shows what Qt would paint, also after the window system
// exposes it again and where another control lies over the drawing.
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/PictureSurface.h"
#include "platform/QtServices.h"
#include "platform/Screen.h"
#include "platform/WindowPixels.h"
#include "support/FakeServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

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
class WindowPixelsTest : public testing::Test {
protected:
    WindowPixelsTest() : screen(services, {"Test", "test", 9600, 7200, 0, 0, {}}) {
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
        screen.observeDirectPaints([this](const QWidget&, const QRegion&) { ++directFrames; });
        screen.show();
        settle();
    }

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "the window system puts no pixels into windows for controls";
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
    int directFrames = 0;
};

// Changes of every kind: a digit at the end, one amid the text, a new width (the text moves),
// other characters, an empty text; after each frame the window shows the label as Qt paints
// it, and the changes were put into the window, not painted by Qt.
TEST_F(WindowPixelsTest, ALabelsChangesAreShownAsQtPaintsThem) {
    const QString texts[] = {QStringLiteral("π＝ 3.14159265358979"),
                             QStringLiteral("π＝ 3.14159265358971"),
                             QStringLiteral("π＝ 3.14159205358971"),
                             QStringLiteral("π＝ 3.1"),
                             QStringLiteral("正 999角形"),
                             QStringLiteral("正 1000角形"),
                             QStringLiteral("打った点の総数＝ 34 / 100"),
                             QString(),
                             QStringLiteral("円周率")};
    for (const QString& text : texts) {
        label->setCaption(text);
        frame();
        ASSERT_TRUE(shown(*label) == painted(*label)) << "after \"" << text.toStdString() << '"';
    }
    EXPECT_GE(directFrames, 8);
}

// The window system shows a window again from the window's backing store, which Qt paints:
// the pixels put into the window since are painted there afresh first.
TEST_F(WindowPixelsTest, AWindowExposedAgainShowsItsLatestPixels) {
    label->setCaption(QStringLiteral("正 10角形"));
    settle();
    surface->line({0, 0}, {599, 299}, 12);
    label->setCaption(QStringLiteral("正 11角形"));
    frame();
    ASSERT_GT(directFrames, 0);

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

// Where a control lies over the drawing, the drawing's changes are Qt's to paint: the
// control stays on top.
TEST_F(WindowPixelsTest, AControlOnTheDrawingStaysOverItsChanges) {
    for (int y = 190; y <= 230; y += 2) {
        surface->line({0, double(y)}, {599, double(y)}, 9);
        frame();
    }
    EXPECT_TRUE(shown(*onSurface) == painted(*onSurface)) << "the drawing covered the label";
    EXPECT_TRUE(shown(*surface) == painted(*surface));
}

// A control shows all of itself only where nothing of its own and nothing painted after it
// lies over it.
TEST(StandsUncovered, WhereNothingLiesOverTheControl) {
    QWidget window;
    window.resize(400, 300);
    auto* box = new QWidget(&window);
    box->setGeometry(0, 0, 200, 200);
    auto* control = new QWidget(box);
    control->setGeometry(10, 10, 100, 50);
    auto* under = new QWidget(&window); // made later, but stacked under the container
    under->stackUnder(box);
    under->setGeometry(0, 0, 300, 300);
    window.show();
    EXPECT_TRUE(standsUncovered(*control));

    struct Case {
        const char* what;
        QWidget* parent;
        QRect geometry;
        bool uncovered;
    };
    const Case cases[] = {
        {"a sibling beside it", box, {120, 10, 50, 50}, true},
        {"a sibling over a corner of it", box, {100, 50, 50, 50}, false},
        {"a control over its container, over it", &window, {50, 20, 10, 10}, false},
        {"a control over its container, not over it", &window, {150, 150, 40, 40}, true},
        {"a control of its own", control, {0, 0, 5, 5}, false},
    };
    for (const Case& c : cases) {
        auto other = std::make_unique<QWidget>(c.parent);
        other->setGeometry(c.geometry);
        other->show();
        EXPECT_EQ(standsUncovered(*control), c.uncovered) << c.what;
        other->hide();
        EXPECT_TRUE(standsUncovered(*control)) << c.what << ", hidden";
    }
}

} // namespace
