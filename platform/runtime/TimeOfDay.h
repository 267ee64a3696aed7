#pragma once

#include <QElapsedTimer>

#include <cstdint>

// The time of day to the millisecond, read as often as a run's every step reads it. The
// time of day itself (the clock and the time zone; in a page, calls into the browser that
// cost more than a step's own work) is looked up at most once a second; in between it is
// that time moved on by the steady clock.
class TimeOfDay {
public:
    // Milliseconds since midnight, in [0, 86 400 000).
    std::int64_t milliseconds();

private:
    QElapsedTimer steady_;
    std::int64_t lookedUpAt_ = 0; // the steady clock's milliseconds then
    std::int64_t offset_ = 0;     // the time of day minus the steady clock
};
