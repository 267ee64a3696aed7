#pragma once

#include "framework/ScreenId.h"

#include <QString>
#include <QStringList>

#include <optional>

// The names a teacher's link gives the screen to open first (`--screen NAME`, `?screen=NAME`).
namespace screen_names {

// Every name, in the order of the menus.
QStringList all();
std::optional<ScreenId> screenNamed(const QString& name);

} // namespace screen_names
