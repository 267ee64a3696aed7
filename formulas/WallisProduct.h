#pragma once

#include "formulas/Series.h"

// π = 2 · (2·2·4·4·6·6···)/(1·3·3·5·5·7···), n factors above and below: each step multiplies
// in (2k)² over (2k − 1)(2k + 1).
class WallisProduct final : public Series {
public:
    explicit WallisProduct(double n);

    StepRange range() const override { return range_; }
    void step(std::int64_t k) override;
    // 2k factors each for an even count. For any other count the loop still multiplies
    // 2·Int(n / 2) factors each, but counts one more, so its last step reads n / n.
    double progress(std::int64_t k) const override;
    double value() const override;

private:
    double count_;
    StepRange range_;
    double product_ = 1;
};
