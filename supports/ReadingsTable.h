#pragma once

#include "supports/RubyText.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The readings tables kept beside the texts (lessons/readings.txt, formulas/readings.txt, …),
// one entry a line, written as the text reads with each kanji word's reading in braces:
//
//     {円周率|えんしゅうりつ}
//     {正|ただ}しく                 a word with its kana, for the reading in this context
//     * {松永|まつなが}{良弼|よしすけ}   "*": a voice says the readings, not the kanji
//     {第|だい}Ⅰ{期|き} = だいいっき     "= kana": a voice says this
//     # a comment
//
// A text takes at each place the longest entry that matches there, so an entry with more of
// its context decides over a shorter one.
class ReadingsTable {
public:
    struct Entry {
        RubyText segments; // the entry's text with its readings
        QString spoken;    // what a voice says instead of the text, if anything
        QString origin;    // "file:line", for a reader who corrects it
    };

    // Adds the entries of one table; what could not be read is added to problems(), as are
    // entries whose text another entry already gave different readings or words to say.
    void add(const QString& table, const QString& origin);

    RubyText withReadings(const QString& text) const;
    QString spokenText(const QString& text) const;
    QString kanaText(const QString& text) const;

    const QHash<QString, Entry>& entries() const { return entries_; }
    const QStringList& problems() const { return problems_; }

    // The tables compiled into the program.
    static const ReadingsTable& program();

private:
    const Entry* longestAt(const QString& text, qsizetype at, qsizetype& length) const;
    // Calls `each` for the text piece by piece: an entry with the text it matched, or nullptr
    // with one character that none matched.
    void walk(const QString& text,
              const std::function<void(const Entry*, const QString&)>& each) const;

    QHash<QString, Entry> entries_;
    qsizetype longest_ = 0;
    QStringList problems_;
};

// Whether `c` is a kanji (the iteration marks 々 and 〆 included), the characters that need a
// reading.
bool isKanji(QChar c);
