#pragma once

#include <cmath>

// std::floor and std::ceil are library calls on the processors Debian builds for; these give
// the same for every coordinate a window or an image can have, at a fraction of the cost, in
// the loops that place pixels and characters.
namespace fast_rounding {

inline double floor(double v) {
    if (!(std::abs(v) < 1e15))
        return std::floor(v);
    const auto whole = static_cast<double>(static_cast<long long>(v));
    return whole > v ? whole - 1 : whole;
}

inline double ceil(double v) {
    return -floor(-v);
}

} // namespace fast_rounding
