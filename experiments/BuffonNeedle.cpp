/*
 * Turns four random numbers into a needle, tests it against the ruled lines and works out the
 * estimate of π from the two counts.
 */
#include "experiments/BuffonNeedle.h"

#include <algorithm>
#include <cmath>

namespace buffon {
namespace {

// π to the six decimals the needles are thrown with.
constexpr double c = 3.141592;

int floorOf(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

Needle needleFrom(double r1, double r2, double r3, double r4) {
    const int x1 = floorOf(r1 * 3001);
    // 250 to 2750, so an other end up to 250 units higher or lower stays within 0 to 3000.
    const int y1 = floorOf(r2 * 2501 + 250);
    return {x1, y1, x1 + floorOf(250 * std::cos(2 * r3 * c)),
            y1 + floorOf(250 * std::sin(2 * r4 * c))};
}

bool crosses(int y1, int y2) {
    const int low = std::min(y1, y2);
    const int high = std::max(y1, y2);
    return std::any_of(rulings.begin(), rulings.end(),
                       [low, high](int y) { return low <= y && y <= high; });
}

double piEstimate(int dropped, int crossing) {
    return static_cast<double>(dropped) / crossing;
}

} // namespace buffon
