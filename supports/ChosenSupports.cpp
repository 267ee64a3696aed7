#include "supports/ChosenSupports.h"

#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "platform/startup/KeptSupports.h"

void ChosenSupports::choose(const SupportSettings& chosen) {
    SupportSettings kept = kept_supports::load();
    if (chosen.theme != inUse_.theme)
        kept.theme = chosen.theme;
    if (chosen.universalColours != inUse_.universalColours)
        kept.universalColours = chosen.universalColours;
    if (chosen.udFace != inUse_.udFace)
        kept.udFace = chosen.udFace;
    inUse_ = chosen;
    theme_colours::use(chosen);
    // Also when the pupil chose it before the page had the face (see fonts::use).
    if (chosen.udFace != fonts::udFaceInUse())
        fonts::use(chosen.udFace);
    kept_supports::save(kept);
}
