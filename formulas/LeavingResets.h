#pragma once

#include "framework/ScreenId.h"

// What Menu or Back puts back on a formula screen as it leaves. Whatever the button, Next is
// enabled and Calculate disabled once the screen is hidden, so each visit allows one
// explanation and one calculation.
struct LeavingReset {
    bool clearsPicture;   // the picture is cleared before the switch
    bool emptiesHint;     // the hint label, series screens
    bool emptiesProgress; // the progress label, series screens
};

struct LeavingResets {
    LeavingReset menu;
    LeavingReset back;
};

const LeavingResets& leavingResets(ScreenId id);
