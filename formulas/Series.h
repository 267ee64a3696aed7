#pragma once

#include "framework/ScreenId.h"

#include <cstdint>
#include <memory>

// The step indices of a run: first, first + stride, … while k ≤ bound. The bound is worked
// out once from the count, before the first step.
struct StepRange {
    std::int64_t first;
    std::int64_t stride;
    double bound;

    bool contains(std::int64_t k) const { return static_cast<double>(k) <= bound; }
};

// A series or product summed step by step up to a count n (which may have a fraction). The
// arithmetic is plain double precision in a fixed order; whole-number factors are formed as
// doubles, which hold them exactly as long as any run can be waited for and never overflow.
class Series {
public:
    virtual ~Series() = default;

    virtual StepRange range() const = 0;
    // Takes the state one step further; k comes from the range, in increasing order.
    virtual void step(std::int64_t k) = 0;
    // The progress number shown after step k.
    virtual double progress(std::int64_t k) const = 0;
    // The approximation of π from the state so far.
    virtual double value() const = 0;
};

// The series of a series screen, in its initial state, for a run of count n.
std::unique_ptr<Series> makeSeries(ScreenId id, double n);
