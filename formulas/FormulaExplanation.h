#pragma once

#include "framework/ScreenId.h"
#include "framework/TextPage.h"

// The explanation that Next prints on a formula screen: the surface cleared at 11 points, six
// blank lines to pass the formula picture, then the text lines, each ending its line.
PageStep formulaExplanation(ScreenId id);
