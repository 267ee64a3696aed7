#pragma once

#include "app/AppScreen.h"

// Experiment 2: Monte Carlo points in a square.
class Form19 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form19(Shell& shell);
};
