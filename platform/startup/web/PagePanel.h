#pragma once

#include "platform/design/SupportSettings.h"
#include "platform/startup/web/PageFit.h"

#include <QSizeF>

#include <functional>

// The C++ side of the page's サポート panel (web/enkantan-support.js keeps its elements around
// the canvas): the settings it shows, the choices the pupil makes there, and the room it takes
// beside the shown window.
namespace page_panel {

// Shows `settings` in the panel, and from now on hands every choice made there to `chosen`,
// from the event loop.
void offer(const SupportSettings& settings, std::function<void(const SupportSettings&)> chosen);

// What the panel takes of the browser window (CSS pixels): its width at the right edge, its
// height along the bottom; nothing while the page has no panel.
QSizeF room();
// Puts the panel at that side.
void standAt(page_fit::PanelSide side);
// Calls `changed` from the event loop whenever the panel's room changes (it opened, closed).
void onRoomChange(std::function<void()> changed);

} // namespace page_panel
