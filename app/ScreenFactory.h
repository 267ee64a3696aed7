#pragma once

#include "framework/ScreenId.h"

#include <memory>

class AppScreen;
class Shell;

// Creates the screen of the given id, each from its own folder.
std::unique_ptr<AppScreen> createScreen(ScreenId id, Shell& shell);
