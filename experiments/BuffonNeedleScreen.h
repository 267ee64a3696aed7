#pragma once

#include "experiments/CountingExperiment.h"

#include <cstdint>

// Experiment 3: Buffon's needle. Needles fall one by one on lines ruled twice their reach
// apart; the number dropped over the number crossing a line estimates π.
class BuffonNeedleScreen final : public CountingExperiment {
    Q_OBJECT
public:
    explicit BuffonNeedleScreen(Shell& shell);

private:
    void runTrials(const CountEntry& entry) override;

    std::int16_t needleNumber_ = 0; // the needle being dropped
    std::int16_t crossCount_ = 0;   // the needles of this run that cross or touch a line
};
