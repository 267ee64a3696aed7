#pragma once

#include <QString>

#include <optional>

// What the page's address asks of the program: `?mute=1` starts it without sound, `?scale=N`
// shows the design desktop at a fixed factor from the page's top-left corner (for tests and
// screenshots) instead of fitted to the browser window.
struct PageAddress {
    bool mute = false;
    std::optional<double> fixedScale;

    // From a query string such as "?mute=1&scale=1"; what it does not understand is ignored.
    static PageAddress parse(const QString& query);
};
