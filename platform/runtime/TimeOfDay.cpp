#include "platform/runtime/TimeOfDay.h"

#include <QTime>

namespace {

constexpr std::int64_t day = 24 * 60 * 60 * 1000;
constexpr std::int64_t lookUpEvery = 1000; // soon enough to follow a change of the clock

} // namespace

std::int64_t TimeOfDay::milliseconds() {
    const bool first = !steady_.isValid();
    if (first)
        steady_.start();
    const std::int64_t now = steady_.elapsed();
    if (first || now - lookedUpAt_ >= lookUpEvery) {
        lookedUpAt_ = now;
        offset_ = QTime::currentTime().msecsSinceStartOfDay() - now;
    }
    // Past midnight before the next look-up: the new day's.
    return (now + offset_) % day;
}
