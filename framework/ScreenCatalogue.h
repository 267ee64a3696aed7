#pragma once

#include "framework/ScreenId.h"
#include "platform/screens/Screen.h"

// Caption, client size, design position and background of every screen.
const ScreenDesign& screenDesign(ScreenId id);

// Whether a declined Exit starts the background music again on the screen.
bool resumesMusic(ScreenId id);
