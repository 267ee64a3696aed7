#pragma once

#include "formulas/Series.h"

// An alternating sum of unit fractions, one term per step for k = 1 … Int(n), the sign +1
// for odd k and −1 for even k.
class AlternatingSeries : public Series {
public:
    explicit AlternatingSeries(double n);

    StepRange range() const override { return range_; }
    void step(std::int64_t k) override;
    double progress(std::int64_t k) const override;

protected:
    double sum() const { return sum_; }

private:
    // The whole number under the unit fraction of term k.
    virtual double denominator(double k) const = 0;

    StepRange range_;
    double sum_ = 0;
};

// Gregory and Leibniz: π/4 = 1 − 1/3 + 1/5 − 1/7 + ···
class GregoryLeibnizSeries final : public AlternatingSeries {
public:
    using AlternatingSeries::AlternatingSeries;
    double value() const override;

private:
    double denominator(double k) const override;
};

// Euler: π² = 12(1/1² − 1/2² + 1/3² − 1/4² + ···)
class EulerSeries final : public AlternatingSeries {
public:
    using AlternatingSeries::AlternatingSeries;
    double value() const override;

private:
    double denominator(double k) const override;
};
