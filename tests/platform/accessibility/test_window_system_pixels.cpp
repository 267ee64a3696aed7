// Logical places mapped to the window system's pixels as Qt maps a window's. The cases at
// 1.75 are the title window, its Exit button, the Exit question and its Yes button as they are
// shown on a 1920 × 1080 X display.
#include "platform/accessibility/WindowSystemPixels.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    window_system_pixels::WindowMapping mapping;
    QRect logical;
    QRect native;
};

TEST(WindowSystemPixels, PlacesGrowFromTheScreensCornerAndInsideTheWindowFromItsOwn) {
    const Case cases[] = {
        {"title window", {1.75, {0, 0}, {367, 163}}, {367, 163, 392, 272}, {642, 285, 686, 476}},
        {"Exit button", {1.75, {0, 0}, {367, 163}}, {367, 163, 57, 25}, {642, 285, 100, 44}},
        {"Exit question", {1.75, {0, 0}, {459, 224}}, {459, 224, 188, 70}, {803, 392, 329, 123}},
        {"its Yes button", {1.75, {0, 0}, {459, 224}}, {470, 259, 80, 24}, {822, 453, 140, 42}},
        // A control flush with the window's far corner ends where the window ends, though
        // scaling its own size would round it one pixel past.
        {"corner control", {1.25, {0, 0}, {1, 1}}, {3, 3, 2, 2}, {4, 4, 2, 2}},
        {"its window", {1.25, {0, 0}, {1, 1}}, {1, 1, 4, 4}, {1, 1, 5, 5}},
        {"second screen", {2, {1920, 0}, {2020, 50}}, {2030, 60, 10, 10}, {2140, 120, 20, 20}},
        {"unscaled", {1, {0, 0}, {10, 20}}, {15, 25, 30, 40}, {15, 25, 30, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mapping.toNative(c.logical), c.native) << c.what;
}

TEST(WindowSystemPixels, NoPlaceStaysNoPlace) {
    // An interface of a hidden widget has no place.
    const window_system_pixels::WindowMapping mapping{2, {}, {5, 5}};
    EXPECT_FALSE(mapping.toNative(QRect()).isValid());
}

} // namespace
