#pragma once

#include "formulas/FormulaScreen.h"

// Machin, Vega, Gauss, Størmer and Rutherford: Calculate evaluates the screen's arctangent
// formula at once and prints π under the explanation.
class ArctanScreen final : public FormulaScreen {
    Q_OBJECT
public:
    ArctanScreen(Shell& shell, ScreenId id);

private:
    void calculate() override;
};
