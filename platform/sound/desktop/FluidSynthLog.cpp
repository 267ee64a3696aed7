#include "platform/sound/desktop/FluidSynthLog.h"

#include <fluidsynth.h>

#include <initializer_list>
#include <mutex>
#include <set>
#include <string>

namespace {

// Called on whichever thread meets the trouble: the sound loader or the mixer's.
void sayOnce(int level, const char* message, void* data) {
    static std::mutex mutex;
    // Never freed: the mixer may complain until the process ends.
    static auto* said = new std::set<std::string>;
    const std::lock_guard lock(mutex);
    if (said->insert(std::to_string(level) + message).second)
        fluid_default_log_function(level, message, data);
}

} // namespace

void sayEachFluidSynthComplaintOnce() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
        fluid_set_log_function(level, sayOnce, nullptr);
}
