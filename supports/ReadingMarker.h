#pragma once

#include "platform/design/ThemeColours.h"

#include <QColor>

// The colour that marks the sentence being read aloud, in the reading view and on the screen:
// a marker's yellow, or a blue that reads on the black of a reversed theme.
inline QColor readingMarker(const theme_colours::Colours& colours) {
    return colours.reversed ? QColor(0x33, 0x55, 0x99) : QColor(0xff, 0xe0, 0x66);
}
