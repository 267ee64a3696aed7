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
    // Explanation: prints it on the drawing and offers Manual.
    void explain();
    // Manual: the polygon with one side more.
    void stepManually();
    // Auto: asks for the last polygon, then shows them all from the triangle up.
    void runAuto();

    using EstimateFormat = QString (*)(double);
    // The circle, the polygon and its labels, the estimate in the given form.
    void polygonStep(int sides, EstimateFormat format);

    CommandButton* autoButton_;
    CommandButton* manualButton_;
    CommandButton* explanationButton_;
    Label* sidesLabel_;
    Label* estimateLabel_;
    Label* hintLabel_;
    std::int16_t sideCount_ = 2; // the polygon shown last
};
