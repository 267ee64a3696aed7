/*
 * Builds half of the product and doubles it on reading: steps 1 and 2 give 4/3, then 64/45, so
 * value() returns 128/45.
 */
#include "formulas/WallisProduct.h"

#include <cmath>

WallisProduct::WallisProduct(double n) : count_(n), range_{1, 1, std::floor(n / 2)} {}

void WallisProduct::step(std::int64_t k) {
    const auto x = static_cast<double>(k);
    const double numerator = ((2 * x) * 2) * x;
    product_ = (product_ * numerator) / ((2 * x - 1) * (2 * x + 1));
}

double WallisProduct::progress(std::int64_t k) const {
    const double half = count_ / 2;
    const auto x = static_cast<double>(k);
    // For n = 5 the last k is 2, and 2k + 1 reads 5.
    return half == std::floor(half) ? 2 * x : 2 * x + 1;
}

double WallisProduct::value() const {
    return product_ + product_;
}
