#pragma once

#include "app/AppScreen.h"

// Experiment 3: Buffon's needle.
class Form20 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form20(Shell& shell);
};
