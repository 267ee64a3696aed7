#pragma once

#include "framework/AppScreen.h"

// The main menu: the seven lessons, with the background music.
class MainMenu final : public AppScreen {
    Q_OBJECT
public:
    explicit MainMenu(Shell& shell);

    void activate() override;
};
