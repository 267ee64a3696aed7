#pragma once

#include "platform/SupportSettings.h"

// The supports a pupil chose last, kept on the device for the next start: the one thing the
// program remembers. The desktop keeps them in its settings file, a page in the browser's
// storage. Implemented once for each (platform/desktop, platform/web).
namespace kept_supports {

SupportSettings load();
void save(const SupportSettings& settings);

} // namespace kept_supports
