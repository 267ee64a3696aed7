#pragma once

#include "app/AppScreen.h"

#include <memory>

// The formula screen for Form8 … Form17, of the kind its formula needs.
std::unique_ptr<AppScreen> createFormulaScreen(Shell& shell, ScreenId id);
