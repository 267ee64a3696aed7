/*
 * Sums both series by turning each term into the next. The term and the sum start at 1, so the
 * steps must run in order, each k once.
 */
#include "formulas/MatsunagaSeries.h"

#include <cmath>

void MatsunagaSeries::step(std::int64_t k) {
    const auto x = static_cast<double>(k);
    // For π² and k = 1 the term becomes 1/12 and the sum 13/12, so value gives √9.75, about
    // 3.1225.
    term_ = ((term_ * x) * x) / denominator(x);
    sum_ = sum_ + term_;
}

MatsunagaPiSquaredSeries::MatsunagaPiSquaredSeries(double n)
    : MatsunagaSeries({1, 1, std::floor(n - 1)}) {}

double MatsunagaPiSquaredSeries::denominator(double k) const {
    return (2 * k + 1) * (2 * k + 2);
}

double MatsunagaPiSquaredSeries::progress(std::int64_t k) const {
    return static_cast<double>(k + 1);
}

double MatsunagaPiSquaredSeries::value() const {
    return std::sqrt(9 * sum());
}

// The bound keeps the fraction of n: 2.5 gives 3, so k = 1 and 3.
MatsunagaPiSeries::MatsunagaPiSeries(double n) : MatsunagaSeries({1, 2, 2 * n - 2}) {}

double MatsunagaPiSeries::denominator(double k) const {
    return (2 * k + 2) * (2 * k + 4);
}

double MatsunagaPiSeries::progress(std::int64_t k) const {
    return std::floor(static_cast<double>(k) / 2) + 2;
}

double MatsunagaPiSeries::value() const {
    return 3 * sum();
}
