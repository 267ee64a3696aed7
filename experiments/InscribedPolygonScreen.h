#pragma once

#include "experiments/ExperimentScreen.h"

#include <cstdint>

// Experiment 1: the perimeter of the regular n-gon inscribed in a circle. Manual steps from
// the triangle up, one polygon a click; once past the decagon, Auto runs from the triangle
// to the polygon the student names.
class InscribedPolygonScreen final : public ExperimentScreen {
    Q_OBJECT
public:
    explicit InscribedPolygonScreen(Shell& shell);

    void activate() override;

private:
    void Command6Click(); // Explanation
    void Command5Click(); // Manual
    void Command2Click(); // Auto

    using EstimateFormat = QString (*)(double);
    // The circle, the polygon and its labels, the estimate in the given form.
    void polygonStep(int sides, EstimateFormat format);

    CommandButton* autoButton_;
    CommandButton* manualButton_;
    CommandButton* explanationButton_;
    Label* label1_;
    Label* label2_;
    Label* label3_;
    std::int16_t sideCount_ = 2; // the polygon shown last
};
