#pragma once

#include "formulas/Series.h"

// Matsunaga's series: each term is the previous one times k² over a whole number, starting
// from the term 1; n terms in all, counting the first.
class MatsunagaSeries : public Series {
public:
    explicit MatsunagaSeries(StepRange range) : range_(range) {}

    StepRange range() const override { return range_; }
    void step(std::int64_t k) override;

protected:
    double sum() const { return sum_; }

private:
    // The whole number the term of step k is divided by.
    virtual double denominator(double k) const = 0;

    StepRange range_;
    double term_ = 1;
    double sum_ = 1;
};

// π² = 9(1 + 1²/(3·4) + 1²·2²/(3·4·5·6) + ···), for k = 1, 2, 3, …
class MatsunagaPiSquaredSeries final : public MatsunagaSeries {
public:
    explicit MatsunagaPiSquaredSeries(double n);
    double progress(std::int64_t k) const override;
    double value() const override;

private:
    double denominator(double k) const override;
};

// π = 3(1 + 1²/(4·6) + 1²·3²/(4·6·8·10) + ···), for the odd k = 1, 3, 5, …
class MatsunagaPiSeries final : public MatsunagaSeries {
public:
    explicit MatsunagaPiSeries(double n);
    double progress(std::int64_t k) const override;
    double value() const override;

private:
    double denominator(double k) const override;
};
