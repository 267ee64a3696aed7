#pragma once

#include "experiments/ExperimentScreen.h"

#include <cstdint>

// Experiment 2: the Monte Carlo method. Random points fall one by one into a square with its
// inscribed circle; four times the share inside estimates π.
class Form19 final : public ExperimentScreen {
    Q_OBJECT
public:
    explicit Form19(Shell& shell);

    void activate() override;

private:
    void Command5Click(); // Explanation
    void Command2Click(); // Experiment

    void clearCounts();

    CommandButton* experimentButton_;
    CommandButton* explanationButton_;
    Label* label1_;
    Label* label2_;
    Label* label3_;
    Label* label4_;
    std::int16_t pointNumber_ = 0; // the point being placed
    std::int16_t insideCount_ = 0; // the points of this run inside the circle
};
