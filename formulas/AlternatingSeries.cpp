/*
 * Adds up alternating unit fractions term by term; each subclass supplies the denominator and
 * turns the running sum into π.
 */
#include "formulas/AlternatingSeries.h"

#include <cmath>

AlternatingSeries::AlternatingSeries(double n) : range_{1, 1, std::floor(n)} {}

void AlternatingSeries::step(std::int64_t k) {
    const auto x = static_cast<double>(k);
    // The remainder of x divided by 2 in doubles: 3 − 2·1 = 1 gives +1, 4 − 2·2 = 0 gives −1.
    const double sign = x - 2 * std::floor(x / 2) == 0 ? -1.0 : 1.0;
    sum_ = sum_ + sign / denominator(x);
}

double AlternatingSeries::progress(std::int64_t k) const {
    return static_cast<double>(k);
}

double GregoryLeibnizSeries::value() const {
    return 4 * sum();
}

double GregoryLeibnizSeries::denominator(double k) const {
    return 2 * k - 1;
}

double EulerSeries::value() const {
    // The first term alone gives √12, about 3.46; the second lowers it to √9 = 3.
    return std::sqrt(12 * sum());
}

double EulerSeries::denominator(double k) const {
    return k * k;
}
