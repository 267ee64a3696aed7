#include "platform/startup/web/PageAddress.h"
#include "platform/startup/web/PageFit.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

TEST(PageFit, TheShownWindowFillsTheBrowserWindowCentred) {
    // Framed sizes: the window's client area with the page's frame (4 at the sides and the
    // bottom, 26 with the title at the top), logical pixels.
    const QSizeF title{400, 302}, lesson{657, 427}, monteCarlo{377, 534};
    struct Case {
        QSizeF window; // CSS pixels
        QSizeF framed;
        double factor;
        QPoint frame; // logical pixels
    };
    const Case cases[] = {
        {{1366, 768}, title, 2.441, {79, 6}},         // a Chromebook: the height decides
        {{1366, 768}, monteCarlo, 1.380, {306, 11}},  // a tall window on it
        {{820, 1180}, lesson, 1.198, {13, 278}},      // an iPad upright: the width decides
        {{1180, 820}, lesson, 1.746, {9, 21}},        // and in landscape
        {{390, 844}, lesson, 0.569, {14, 528}},       // a phone
        {{1920, 1080}, monteCarlo, 1.941, {306, 11}}, // a projector
        {{100, 100}, lesson, 0.25, {0, 0}},           // never below a quarter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " "
                                        << c.framed.width() << "x" << c.framed.height());
        const double factor = page_fit::fittingFactor(c.window, c.framed);
        EXPECT_NEAR(factor, c.factor, 0.0005);
        EXPECT_EQ(page_fit::centredFrame(c.window, c.framed, factor), c.frame);
        if (factor == 0.25)
            continue;
        // The whole frame lies inside the window with the margin around it, and covers at
        // least nine tenths of its width or of its height.
        const double margin = page_fit::margin(c.window);
        EXPECT_LE(c.framed.width() * factor + 2 * margin, c.window.width());
        EXPECT_LE(c.framed.height() * factor + 2 * margin, c.window.height());
        EXPECT_TRUE(c.framed.width() * factor >= 0.9 * c.window.width() ||
                    c.framed.height() * factor >= 0.9 * c.window.height());
    }
}

// The サポート panel stands where it costs the shown window least, and the window fits in what
// it leaves: at the right of a landscape window, along the bottom of an upright one.
TEST(PageFit, ThePanelStandsBesideTheShownWindowNeverUnderIt) {
    const QSizeF lesson{657, 427}, monteCarlo{377, 534};
    const QSizeF closed{104, 64}, open{240, 420};
    struct Case {
        QSizeF window;
        QSizeF framed;
        QSizeF panel;
        page_fit::PanelSide side;
    };
    const Case cases[] = {
        {{1366, 768}, lesson, closed, page_fit::PanelSide::Right}, // a Chromebook
        {{1366, 768}, monteCarlo, open, page_fit::PanelSide::Right},
        {{820, 1180}, lesson, closed, page_fit::PanelSide::Bottom}, // an iPad upright
        {{820, 1180}, lesson, open, page_fit::PanelSide::Bottom},
        {{1180, 820}, lesson, closed, page_fit::PanelSide::Bottom}, // in landscape: still wide
        {{390, 844}, lesson, open, page_fit::PanelSide::Bottom},    // a phone
        {{1920, 1080}, monteCarlo, open, page_fit::PanelSide::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " "
                                        << c.framed.width() << "x" << c.framed.height() << " "
                                        << c.panel.width() << "x" << c.panel.height());
        const page_fit::Room room = page_fit::besidePanel(c.window, c.framed, c.panel);
        EXPECT_EQ(room.side, c.side);
        const double factor = page_fit::fittingFactor(room.available, c.framed);
        const QPoint corner = page_fit::centredFrame(room.available, c.framed, factor);
        // The frame, in CSS pixels, ends before the panel begins.
        const QRectF frame(QPointF(corner) * factor, c.framed * factor);
        if (c.side == page_fit::PanelSide::Right)
            EXPECT_LE(frame.right(), c.window.width() - c.panel.width());
        else
            EXPECT_LE(frame.bottom(), c.window.height() - c.panel.height());
        // Without the panel the window would be no more than a little larger.
        EXPECT_GT(factor, 0.8 * page_fit::fittingFactor(c.window, c.framed));
    }
    // No panel (none in the page yet): the window fills the page as before.
    const page_fit::Room none = page_fit::besidePanel({1366, 768}, lesson, QSizeF(0, 0));
    EXPECT_EQ(none.available, QSizeF(1366, 768));
}

TEST(PageAddress, ReadsSoundAndAFixedScale) {
    struct Case {
        const char* query;
        bool mute;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"", false, std::nullopt},
        {"?mute=1", true, std::nullopt},
        {"?mute=true&scale=1", true, 1.0},
        {"?scale=1.5", false, 1.5},
        {"?mute=0&scale=9", false, std::nullopt}, // out of range: fitted
        {"?scale=abc", false, std::nullopt},
        {"scale=2&other=x", false, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const PageAddress address = PageAddress::parse(QString::fromLatin1(c.query));
        EXPECT_EQ(address.mute, c.mute);
        EXPECT_EQ(address.fixedScale, c.scale);
    }
}

// The teacher's link: the supports by name, the first screen as written; words it does not
// know leave a support as the pupil had it.
TEST(PageAddress, ReadsTheSupportsAndTheFirstScreen) {
    struct Case {
        const char* query;
        std::optional<Theme> theme;
        std::optional<bool> universalColours;
        std::optional<bool> udFace;
        const char* screen;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, std::nullopt, ""},
        {"?theme=white-on-black&colours=universal&font=ud&screen=monte-carlo", Theme::WhiteOnBlack,
         true, true, "monte-carlo"},
        {"?mute=1&theme=grey&screen=history-2", Theme::Grey, std::nullopt, std::nullopt,
         "history-2"},
        {"?theme=standard&colours=standard&font=standard", Theme::Standard, false, false, ""},
        {"?theme=purple&colours=red&font=mincho", std::nullopt, std::nullopt, std::nullopt, ""},
        {"?theme=Pink&screen=%70roof", std::nullopt, std::nullopt, std::nullopt, "proof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const PageAddress address = PageAddress::parse(QString::fromLatin1(c.query));
        EXPECT_EQ(address.supports.theme, c.theme);
        EXPECT_EQ(address.supports.universalColours, c.universalColours);
        EXPECT_EQ(address.supports.udFace, c.udFace);
        EXPECT_EQ(address.screen, QString::fromLatin1(c.screen));
    }
    // The reading view open, with furigana.
    const PageAddress reading = PageAddress::parse(QStringLiteral("?reading=1&ruby=true"));
    EXPECT_TRUE(reading.reading && reading.ruby);
    const PageAddress shut = PageAddress::parse(QStringLiteral("?reading=0&ruby=yes"));
    EXPECT_FALSE(shut.reading || shut.ruby);
}

} // namespace
