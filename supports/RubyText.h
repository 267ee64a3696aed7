#pragma once

#include <QList>
#include <QString>

// A text as the reading view shows it: runs of characters, each run of kanji with its reading
// above it. Kana, digits and punctuation carry no reading.
struct RubySegment {
    QString base;
    QString reading;
    bool operator==(const RubySegment&) const = default;
};
using RubyText = QList<RubySegment>;

// `text` (one text the program shows, exactly as shown) with the readings of its kanji, taken
// from the readings tables kept beside the texts.
RubyText withReadings(const QString& text);

// `text` as a voice should say it: the words that voices misread (names, counters, 角形…)
// replaced by their readings.
QString spokenText(const QString& text);

// `text` in kana, for a voice that reads nothing else (espeak-ng's Japanese voice says "Chinese
// letter" for each kanji, and spells out full-width letters and digits): every word of the
// readings tables replaced by its reading, or by what they give a voice to say, and the
// characters in their compatibility forms (ＢＣ２０００ as BC2000, ｺﾝﾋﾟｭｰﾀ as コンピュータ).
QString kanaText(const QString& text);
