#pragma once

#include <QList>
#include <QString>

// A text cut into the sentences a voice reads one at a time: a sentence ends at 。！？ (with
// the closing brackets and quotes right behind the mark), except inside brackets, where a
// quotation's 。 stays in the sentence that quotes it. In a page of text each line ends a
// sentence too; in a text whose lines were cut to fit a label, a sentence goes on across them.
namespace sentences {

enum class LineEnds { EndSentences, Continue };

struct Sentence {
    int start = 0;  // in the text, without the blanks before it
    int length = 0; // without the blanks and the "\n" after it
    bool operator==(const Sentence&) const = default;
};

QList<Sentence> split(const QString& text, LineEnds lineEnds);

} // namespace sentences
