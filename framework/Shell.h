#pragma once

#include "framework/ScreenId.h"

class Screen;
class Services;

// What screens share: the move from one screen to another and the Exit confirmation. Screens
// never call one another's logic; they name the screen to show and the shell shows it.
class Shell {
public:
    virtual ~Shell() = default;

    virtual Services& services() = 0;
    // Hides `from`, then shows `to` (creating it on its first show), makes it the active
    // window and runs its Activate handler. Callers play the button cue before.
    virtual void switchScreen(Screen& from, ScreenId to) = 0;
    // The exit cue, then "終了していいですか？": Yes ends the program, No returns to the
    // screen, starting the background music there when `resumeMusic` is true.
    virtual void confirmExit(Screen& screen, bool resumeMusic) = 0;
};
