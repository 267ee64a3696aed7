#pragma once

#include <QColor>

// The classic 16-colour palette that surfaces use for text and drawing, by colour number, as
// the theme in use shows it. Numbers outside 0..15 fall back to black.
QColor qbColor(int number);

// A colour stored in the &H00BBGGRR& form (blue in the high byte, red in the low byte).
QColor bgrColor(unsigned int value);
