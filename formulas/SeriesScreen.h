#pragma once

#include "formulas/FormulaScreen.h"
#include "formulas/SeriesRunSettings.h"

#include <cstdint>

// The Matsunaga, Wallis, Gregory–Leibniz and Euler screens: Calculate sums the series term by
// term up to a count the student types, showing the progress and the running value, until
// the count is reached or Stop is pressed.
class SeriesScreen final : public FormulaScreen {
    Q_OBJECT
public:
    SeriesScreen(Shell& shell, ScreenId id);

    // Every arrival starts from an empty surface and empty labels, Stop disabled.
    void activate() override;

    // 1 while a Stop request waits to be seen by the running loop.
    std::int16_t stopFlag() const { return stopFlag_; }

private:
    void calculateClick() override;
    void beforeExplanation() override;
    void emptyLabels(const LeavingReset& reset) override;

    const SeriesRunSettings& settings_;
    CommandButton* stop_;
    Label* value_;    // Label3
    Label* progress_; // Label2
    Label* hint_;     // Label1
    std::int16_t stopFlag_ = 0;
};
