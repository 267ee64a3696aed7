#pragma once

#include "experiments/CountingExperiment.h"

#include <cstdint>

// Experiment 2: the Monte Carlo method. Random points fall one by one into a square with its
// inscribed circle; four times the share inside estimates π.
class MonteCarloScreen final : public CountingExperiment {
    Q_OBJECT
public:
    explicit MonteCarloScreen(Shell& shell);

private:
    void runTrials(const CountEntry& entry) override;

    std::int16_t pointNumber_ = 0; // the point being placed
    std::int16_t insideCount_ = 0; // the points of this run inside the circle
};
