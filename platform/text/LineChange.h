#pragma once

#include "platform/text/CharacterLayouts.h"

#include <QRect>
#include <QString>

// Where a single line of text, left-aligned or centred in an area, changed from the text last
// painted to the text now, found from the advances of its characters alone (no layout of the
// whole line): the part of the area to paint again. Left-aligned text keeps its beginning, and
// an unchanged width keeps every unchanged character in place; centred text whose width
// changes moves as a whole. A run changes a label's text at every step; what changed is
// worked out once a frame.
class LineChange {
public:
    LineChange(CharacterLayouts& characters, const QRect& area, bool leftAligned)
        : characters_(characters), area_(area), leftAligned_(leftAligned) {}

    // Where a line this wide starts.
    double start(double width) const;
    // The width of the characters [from, to) of `text` (kept per character, as the texts of a
    // run keep using the same few).
    double advance(const QString& text, qsizetype from, qsizetype to) const;
    // A pixel of the area that is painted again anyway when `painted` becomes `now`: where
    // `now` first differs from it.
    QRect firstChangedPixel(const QString& painted, const QString& now) const;
    // The part of the area to paint again when `painted` becomes `now`; empty when nothing
    // changed.
    QRect changedArea(const QString& painted, const QString& now) const;

private:
    CharacterLayouts& characters_;
    QRect area_;
    bool leftAligned_;
};
