#pragma once

#include "platform/design/SupportSettings.h"

#include <QString>

#include <optional>

// What the page's address asks of the program: `?mute=1` starts it without sound, `?scale=N`
// shows the design desktop at a fixed factor from the page's top-left corner (for tests and
// screenshots) instead of fitted to the browser window. The teacher's link adds
// `?theme=NAME`, `?colours=universal`, `?font=ud`, `?screen=NAME` (the names of the
// command line's --theme, --colours, --font and --screen), `?reading=1` and `?ruby=1`.
struct PageAddress {
    bool mute = false;
    std::optional<double> fixedScale;
    SupportChoice supports;
    QString screen;       // as written; the program ignores a name it does not know
    bool reading = false; // ?reading=1: the reading view open from the start
    bool ruby = false;    // ?ruby=1: with furigana

    // From a query string such as "?mute=1&scale=1"; what it does not understand is ignored.
    static PageAddress parse(const QString& query);
};
