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
    // `now` first differs from it, at the top of that character's ink.
    QRect firstChangedPixel(const QString& painted, const QString& now) const;
    // The part of the area to paint again when `painted` becomes `now`; empty when nothing
    // changed. Where both are drawn character by character from the area's top, it is cut to
    // the lines the changed characters' ink may reach: the rest of the area keeps its pixels.
    QRect changedArea(const QString& painted, const QString& now, bool byCharacter) const;

private:
    // The lines of the area that the ink of the characters [from, to) of `text` may reach, as
    // [top, bottom); `top` and `bottom` are widened to take them in.
    void widenToInk(const QString& text, qsizetype from, qsizetype to, double& top,
                    double& bottom) const;

    CharacterLayouts& characters_;
    QRect area_;
    bool leftAligned_;
};
