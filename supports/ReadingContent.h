#pragma once

#include "platform/accessibility/AccessibleOutline.h"
#include "supports/RubyText.h"

#include <QStringList>

#include <vector>

// What the reading view shows: the text the shown screen shows now, taken from what screen
// readers are given of it (a lesson's page printed so far, an explanation, a result, an
// experiment's labels, the proof's captions; a dialog's question while it asks), in
// paragraphs of sentences, each with its readings and as a voice says it.
// Where a part of a paragraph stands on the screen: line `line` of an item's text (of the
// lines printed on a surface, of a label's), or a picture's words (-1); its text starts at
// `start` in the paragraph.
struct ShownLine {
    QString key; // the item's, in the outline
    int line = -1;
    int start = 0;
    bool operator==(const ShownLine&) const = default;
};

// A paragraph of the shown screen, with the lines it was joined from.
struct ShownParagraph {
    QString text;
    std::vector<ShownLine> lines;
    bool operator==(const ShownParagraph&) const = default;
};

struct ReadingSentence {
    RubyText text;
    QString spoken; // for a voice that reads kanji
    QString kana;   // for one that reads kana only
    // The lines of the screen it stands on, for marking it there too while it is read.
    std::vector<ShownLine> shownIn;
    bool operator==(const ReadingSentence&) const = default;
};

struct ReadingParagraph {
    std::vector<ReadingSentence> sentences;
    bool operator==(const ReadingParagraph&) const = default;
};

using ReadingContent = std::vector<ReadingParagraph>;

namespace reading_content {

// The paragraphs of the window in front that can be used: a dialog's over its screen, else
// the shown screens'. Lines printed one under another join into one paragraph where a line
// breaks off inside a sentence (it ends in 、 or a word); a blank line, a label or a picture's
// words start another. The blanks that indent or end a line go.
std::vector<ShownParagraph> paragraphsOf(const accessible_outline::Outline& outline);

// The paragraphs cut into the sentences a voice reads one at a time, each with the lines it
// stands on.
ReadingContent contentOf(const std::vector<ShownParagraph>& paragraphs);
// The same of texts shown nowhere.
ReadingContent contentOf(const QStringList& paragraphs);

// The sentences in reading order, each once: where ▶ goes from one to the next.
int sentenceCount(const ReadingContent& content);
const ReadingSentence& sentenceAt(const ReadingContent& content, int index);

// The base text of a text with readings.
QString plainText(const RubyText& text);

} // namespace reading_content
