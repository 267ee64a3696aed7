#pragma once

#include "formulas/FormulaScreen.h"
#include "formulas/Series.h"
#include "formulas/SeriesRunSettings.h"

#include <cstdint>
#include <optional>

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
    void calculate() override;
    void stop();
    void beforeExplanation() override;
    void emptyLabels(const LeavingReset& reset) override;

    // The count of the run from the student's entry; none when the entry is empty, cancelled
    // or not a number. A count below 2 is replaced by the default, with a beep and a notice.
    std::optional<double> askCount();
    // Every button but Stop disabled, Stop enabled.
    void lockForRun();
    void loop(Series& series, double n);
    void endRun(const Series& series);
    void showProgress(const Series& series, std::int64_t k, double n);
    void showValue(const Series& series);

    const SeriesRunSettings& settings_;
    CommandButton* stopButton_;
    Label* valueLabel_;    // the running value of π
    Label* progressLabel_; // "k / n"
    Label* hintLabel_;     // how to stop the run, while it runs
    std::int16_t stopFlag_ = 0;
};
