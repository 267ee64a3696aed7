#pragma once

#include "experiments/ExperimentScreen.h"

#include <cstdint>

// Experiment 3: Buffon's needle. Needles fall one by one on lines ruled twice their reach
// apart; the number dropped over the number crossing a line estimates π.
class Form20 final : public ExperimentScreen {
    Q_OBJECT
public:
    explicit Form20(Shell& shell);

    void activate() override;

private:
    void Command5Click(); // Explanation
    void Command2Click(); // Experiment

    CommandButton* experimentButton_;
    CommandButton* explanationButton_;
    Label* label1_;
    Label* label2_;
    Label* label3_;
    Label* label4_;
    std::int16_t needleNumber_ = 0; // the needle being dropped
    std::int16_t crossCount_ = 0;   // the needles of this run that cross or touch a line
};
