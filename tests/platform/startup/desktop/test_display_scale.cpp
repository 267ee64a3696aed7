#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "platform/design/Twips.h"
#include "platform/startup/desktop/DisplayScale.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using namespace display_scale;

// The largest step of 0.25 at which 800 × 600 fits, never below 1.
TEST(DisplayScale, FittingFactorIsTheLargestQuarterStepThatFits) {
    const std::pair<QSize, double> cases[] = {
        {{1920, 1080}, 1.75}, {{1366, 768}, 1.25}, {{1280, 1024}, 1.5}, {{1600, 1200}, 2.0},
        {{1920, 1040}, 1.5},  {{800, 600}, 1.0},   {{1024, 768}, 1.25}, {{3840, 2160}, 3.5},
        {{640, 480}, 1.0},    {{0, 0}, 1.0},       {{1000, 750}, 1.25}, {{999, 750}, 1.0},
    };
    for (const auto& [available, factor] : cases)
        EXPECT_EQ(fittingFactor(available), factor)
            << available.width() << "x" << available.height();
}

// The desktop's own factor, if the user set one, is kept and ours goes on top of it.
TEST(DisplayScale, FactorGoesOnTopOfOneAlreadySet) {
    EXPECT_EQ(combinedSetting({}, 1.75), QByteArray("1.75"));
    EXPECT_EQ(combinedSetting("2", 1.75), QByteArray("3.5"));
    EXPECT_EQ(combinedSetting("1.5", 1.25), QByteArray("1.875"));
    EXPECT_EQ(combinedSetting("nonsense", 1.5), QByteArray("1.5"));
}

// At factor 1 the design places hold; above it the design desktop is centred on the area.
TEST(DisplayScale, DesignDesktopIsCentredAboveFactorOne) {
    EXPECT_EQ(desktopOrigin(1.0, {0, 0, 1920, 1080}), QPoint(0, 0));
    EXPECT_EQ(desktopOrigin(1.0, {0, 40, 1024, 700}), QPoint(0, 0));
    // 1920 × 1080 at 1.75 is 1097 × 617 logical pixels.
    EXPECT_EQ(desktopOrigin(1.75, {0, 0, 1097, 617}), QPoint(148, 8));
    // A panel above: the area starts lower, and so does the desktop.
    EXPECT_EQ(desktopOrigin(1.5, {0, 27, 1280, 655}), QPoint(240, 54));
    // Forced larger than the area: at its top-left corner.
    EXPECT_EQ(desktopOrigin(4.0, {10, 20, 480, 270}), QPoint(10, 20));
}

// Every screen lies on the design desktop, so that on the scaled desktop, centred on the
// screen, every screen lies on the screen.
TEST(DisplayScale, EveryScreenLiesOnTheDesignDesktop) {
    const QRect desktop(QPoint(0, 0), designDesktop);
    for (int n = 1; n <= screenCount; ++n) {
        const ScreenDesign& d = screenDesign(screenAt(n));
        EXPECT_TRUE(desktop.contains(twips::rect(d.left, d.top, d.width, d.height)))
            << d.name.toStdString();
    }
}

// The registry stands every screen at its design place on a desktop at the given origin.
TEST(DisplayScale, ScreensStandAtTheirPlacesOnTheDesktop) {
    FakeServices services;
    const QPoint origin(148, 8);
    ScreenRegistry screens(services, origin);
    for (ScreenId id : {ScreenId::Title, ScreenId::MainMenu, ScreenId::BuffonNeedle}) {
        const ScreenDesign& d = screenDesign(id);
        const QRect placed = screens.screen(id).geometry();
        EXPECT_EQ(placed, twips::rect(d.left, d.top, d.width, d.height).translated(origin))
            << d.name.toStdString();
    }
}

} // namespace
