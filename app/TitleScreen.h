#pragma once

#include "framework/AppScreen.h"

// The title screen, shown at start-up with the background music.
class TitleScreen final : public AppScreen {
    Q_OBJECT
public:
    explicit TitleScreen(Shell& shell);

    void activate() override;

private:
    void next();
};
