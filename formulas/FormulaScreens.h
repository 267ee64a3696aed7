#pragma once

#include "framework/AppScreen.h"

#include <memory>

// The formula screen for Machin … Euler, of the kind its formula needs.
std::unique_ptr<AppScreen> createFormulaScreen(Shell& shell, ScreenId id);
