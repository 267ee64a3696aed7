#pragma once

#include "supports/RubyText.h"

#include <QList>

#include <functional>

// A text with readings broken into lines of a given width as Japanese text breaks: a line may
// break between any two characters except that no line starts with a closing bracket, a
// comma or full stop, a small kana, the long-vowel mark and the like, and no line ends with an
// opening bracket; a word with its reading is never split, nor a run of Latin letters and
// digits (with the points and fraction bars inside a number), nor such a run from a word with a
// reading that it touches (正ｎ角形, ＢＣ２０００年, 第３５桁). A "\n" in the text ends a line.
namespace line_breaking {

// The width a piece of the text takes on a line (a word with a reading: the wider of the
// word and its reading), as the view measures it.
using WidthOf = std::function<qreal(const RubySegment&)>;

struct Line {
    RubyText segments; // the line's text, kana and punctuation runs joined again
    int start = 0;     // where the line starts among the text's base characters, "\n" counted
    int length = 0;    // its base characters, without the "\n" that ended it
    bool operator==(const Line&) const = default;
};

// Lines no wider than `width` where the rules allow it; as a last resort, what the rules keep
// together but is wider than the width is broken between its pieces, and a number or word
// wider than the width between its characters. A word with a reading wider than the width
// stands alone on its line.
QList<Line> breakLines(const RubyText& text, qreal width, const WidthOf& widthOf);

// The text cut where a line may break, for a view that fits the lines itself (the page's):
// each unit is what a line holds whole, as its pieces (a word with its reading, a run of
// letters and digits, or one character). A unit wider than a whole line breaks between its
// pieces as a last resort; a "\n" is a unit of its own.
using Unit = RubyText;
QList<Unit> unitsOf(const RubyText& text);

// Whether a line may not start with `c`, or may not end with it.
bool mayNotStartLine(QChar c);
bool mayNotEndLine(QChar c);

} // namespace line_breaking
