#include "platform/web/PageAddress.h"
#include "platform/web/PageFit.h"

#include <gtest/gtest.h>

namespace {

TEST(PageFit, TheDesignDesktopFitsTheBrowserWindowCentred) {
    struct Case {
        QSizeF window; // CSS pixels
        double factor;
        QPoint origin; // logical pixels
    };
    const Case cases[] = {
        {{800, 600}, 1.0, {0, 0}},      {{1024, 768}, 1.28, {0, 0}},
        {{1280, 800}, 1.333, {80, 0}},  // a Chromebook: the height decides
        {{1920, 1080}, 1.8, {133, 0}},  // a projector
        {{1180, 820}, 1.366, {31, 0}},  // an iPad in landscape
        {{820, 1180}, 1.025, {0, 275}}, // and turned upright: the width decides
        {{400, 300}, 0.5, {0, 0}},      // smaller than the design
        {{100, 100}, 0.25, {0, 0}},     // never below a quarter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const double factor = page_fit::fittingFactor(c.window);
        EXPECT_DOUBLE_EQ(factor, c.factor);
        EXPECT_EQ(page_fit::centredOrigin(c.window, factor), c.origin);
        // Above the smallest factor, the whole design desktop lies in the window.
        if (factor > 0.25) {
            EXPECT_LE(page_fit::designDesktop.width() * factor, c.window.width());
            EXPECT_LE(page_fit::designDesktop.height() * factor, c.window.height());
        }
    }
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

} // namespace
