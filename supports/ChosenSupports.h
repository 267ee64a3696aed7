#pragma once

#include "platform/design/SupportSettings.h"

// What the pupil chooses in the サポート panel (the desktop's window or the page's own): put to
// use at once in every screen, and kept on the device for the next start. Only what the pupil
// changed is kept: what a teacher's link chose holds for its start alone.
class ChosenSupports {
public:
    explicit ChosenSupports(SupportSettings inUse) : inUse_(inUse) {}

    void choose(const SupportSettings& chosen);
    const SupportSettings& inUse() const { return inUse_; }

private:
    SupportSettings inUse_;
};
