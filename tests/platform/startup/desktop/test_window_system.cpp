#include "platform/startup/desktop/WindowSystem.h"

#include <gtest/gtest.h>

namespace {

// The X11 platform is asked for only on a Wayland session with XWayland running and no
// platform chosen by the user.
TEST(WindowSystem, XWaylandOnlyOnWaylandWithXWaylandAndNoChoice) {
    struct Case {
        const char* variables; // NAME=value pairs, space-separated
        bool platformChosen;
        bool expected;
    };
    const Case cases[] = {
        {"WAYLAND_DISPLAY=wayland-0 DISPLAY=:0", false, true},
        {"XDG_SESSION_TYPE=wayland DISPLAY=:1", false, true},
        {"WAYLAND_DISPLAY=wayland-0", false, false},           // no XWayland
        {"WAYLAND_DISPLAY=wayland-0 DISPLAY=", false, false},  // empty: no XWayland
        {"XDG_SESSION_TYPE=x11 DISPLAY=:0", false, false},     // an X11 session
        {"DISPLAY=:0", false, false},                          // no session type known
        {"WAYLAND_DISPLAY=wayland-0 DISPLAY=:0", true, false}, // -platform given
        {"WAYLAND_DISPLAY=wayland-0 DISPLAY=:0 QT_QPA_PLATFORM=wayland", false, false},
        {"WAYLAND_DISPLAY=wayland-0 DISPLAY=:0 QT_QPA_PLATFORM=", false, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        for (const QString& pair :
             QString::fromLatin1(c.variables).split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(u'=');
            environment.insert(pair.left(eq), pair.mid(eq + 1));
        }
        EXPECT_EQ(prefersXWayland(environment, c.platformChosen), c.expected)
            << c.variables << (c.platformChosen ? " -platform" : "");
    }
}

} // namespace
