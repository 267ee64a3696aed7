#pragma once

#include "platform/design/SupportSettings.h"

// The supports a pupil chose last, kept on the device for the next start: the one thing the
// program remembers. The desktop keeps them in its settings file, a page in the browser's
// storage. Implemented once for each (desktop/ and web/ beside this header).
namespace kept_supports {

SupportSettings load();
void save(const SupportSettings& settings);

} // namespace kept_supports
