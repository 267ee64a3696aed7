#pragma once

#include "app/AppScreen.h"

// The title screen, shown at start-up with the background music.
class Form1 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form1(Shell& shell);

    void activate() override;

private:
    void Command2Click();
};
