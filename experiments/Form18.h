#pragma once

#include "app/AppScreen.h"

// Experiment 1: the perimeter of the regular n-gon inscribed in a circle.
class Form18 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form18(Shell& shell);
};
