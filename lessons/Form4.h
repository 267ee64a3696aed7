#pragma once

#include "app/AppScreen.h"

// The Period II history lesson.
class Form4 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form4(Shell& shell);
};
