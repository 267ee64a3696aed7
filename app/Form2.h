#pragma once

#include "app/AppScreen.h"

// The main menu: the seven lessons, with the background music.
class Form2 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form2(Shell& shell);

    void activate() override;
};
