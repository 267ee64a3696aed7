#pragma once

#include "platform/design/ThemeColours.h"

#include <QColor>

// The colour that marks the sentence being read aloud in the reading view, under its text: a
// marker's yellow, or a blue that reads on the black of a reversed theme.
inline QColor readingMarker(const theme_colours::Colours& colours) {
    return colours.reversed ? QColor(0x33, 0x55, 0x99) : QColor(0xff, 0xe0, 0x66);
}

// The frame around it on the screen, which must stand out from the screen's grounds (the
// surfaces' and the windows' grey) as a mark does, at 3 : 1 or more; the marker's yellow is
// barely seen on white on a projector. A dark orange, or a light blue on black.
inline QColor screenMarker(const theme_colours::Colours& colours) {
    return colours.reversed ? QColor(0x8c, 0xaa, 0xff) : QColor(0xa0, 0x3c, 0x00);
}
