#pragma once

#include "framework/AppScreen.h"

// The Period III menu: the introduction and the ten formula screens.
class FormulaMenu final : public AppScreen {
    Q_OBJECT
public:
    explicit FormulaMenu(Shell& shell);
};
