#pragma once

#include "app/AppScreen.h"

// The Period III introduction.
class Form5 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form5(Shell& shell);
};
