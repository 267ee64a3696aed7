#pragma once

#include "app/AppScreen.h"
#include "formulas/FormulaLayout.h"

// A formula screen: the formula, its explanation (Next) and its calculation.
class FormulaScreen final : public AppScreen {
    Q_OBJECT
public:
    FormulaScreen(Shell& shell, ScreenId id);

private:
    const FormulaLayout& layout_;
};
