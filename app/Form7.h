#pragma once

#include "app/AppScreen.h"

// The Period III menu: the introduction and the ten formula screens.
class Form7 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form7(Shell& shell);
};
