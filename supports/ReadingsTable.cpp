/*
 * Reads tables of annotated text into a hash keyed by each entry's plain text, then rewrites a
 * text from left to right by the longest key that matches at each place. add() keeps entries_ and
 * longest_ in step, and the lookups depend on both. The three conversions share walk(), which asks
 * longestAt() for a match and hands each piece to a callback. They differ in what they take from a
 * matched entry: its segments, its spoken text or its readings. program() fills one table from the
 * resources on first use.
 */
#include "supports/ReadingsTable.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

#include <optional>

namespace {

// Joins neighbouring runs without a reading, so plain characters handed in one at a time come out
// as a single segment. A segment with a reading stays on its own, and one with an empty base is
// dropped.
void append(RubyText& text, const RubySegment& segment) {
    if (segment.base.isEmpty())
        return;
    if (!text.isEmpty() && text.back().reading.isEmpty() && segment.reading.isEmpty())
        text.back().base += segment.base;
    else
        text.push_back(segment);
}

QString baseOf(const RubyText& text) {
    QString base;
    for (const RubySegment& segment : text)
        base += segment.base;
    return base;
}

// A segment without a reading stands for itself: {正|ただ}しく gives ただしく.
QString readingsOf(const RubyText& text) {
    QString said;
    for (const RubySegment& segment : text)
        said += segment.reading.isEmpty() ? segment.base : segment.reading;
    return said;
}

// "{円周率|えんしゅうりつ}を{求|もと}める" as segments, or nothing when it is not well formed.
std::optional<RubyText> parseAnnotated(const QString& written) {
    RubyText text;
    for (qsizetype i = 0; i < written.size();) {
        if (written[i] == u'}' || written[i] == u'|')
            return std::nullopt;
        if (written[i] != u'{') {
            append(text, {QString(written[i]), {}});
            ++i;
            continue;
        }
        const qsizetype bar = written.indexOf(u'|', i);
        const qsizetype close = written.indexOf(u'}', i);
        const qsizetype nextOpen = written.indexOf(u'{', i + 1);
        // A missing closing brace is caught by close < bar, since indexOf() then gives -1. Groups
        // do not nest, so another opening brace before the closing one is refused too.
        if (bar < 0 || close < bar || (nextOpen >= 0 && nextOpen < close))
            return std::nullopt;
        const RubySegment segment{written.mid(i + 1, bar - i - 1),
                                  written.mid(bar + 1, close - bar - 1)};
        if (segment.base.isEmpty() || segment.reading.isEmpty())
            return std::nullopt;
        text.push_back(segment);
        i = close + 1;
    }
    return text;
}

} // namespace

bool isKanji(QChar c) {
    return c.script() == QChar::Script_Han || c == u'々' || c == u'〆' || c == u'〇';
}

void ReadingsTable::add(const QString& table, const QString& origin) {
    const QStringList lines = table.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = origin + u':' + QString::number(n + 1);
        Entry entry{{}, {}, where};
        const bool sayReadings = line.startsWith(QStringLiteral("* "));
        if (sayReadings)
            line = line.mid(2).trimmed();
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        if (equals >= 0) {
            entry.spoken = line.mid(equals + 3).trimmed();
            line = line.left(equals).trimmed();
        }
        const std::optional<RubyText> segments = parseAnnotated(line);
        // "* " and " = " both settle what a voice says, so a line may use one of them but not
        // both.
        if (!segments || segments->isEmpty() || (sayReadings && equals >= 0) ||
            (equals >= 0 && entry.spoken.isEmpty())) {
            problems_ << where + QStringLiteral(": not an entry: ") + lines[n];
            continue;
        }
        entry.segments = *segments;
        if (sayReadings)
            entry.spoken = readingsOf(entry.segments);
        const QString key = baseOf(entry.segments);
        // Goes by character, not by place: a kanji passes once some segment with a reading has it
        // in its base.
        const auto unread = [&](QChar c) {
            return isKanji(c) && std::none_of(entry.segments.begin(), entry.segments.end(),
                                              [&](const RubySegment& s) {
                                                  return !s.reading.isEmpty() && s.base.contains(c);
                                              });
        };
        if (std::any_of(key.begin(), key.end(), unread)) {
            problems_ << where + QStringLiteral(": a kanji without its reading: ") + lines[n];
            continue;
        }
        // The first entry for a key stays. A repeat that agrees in segments and spoken text is
        // passed over silently; one that differs is reported with the first one's origin.
        const auto known = entries_.constFind(key);
        if (known != entries_.cend()) {
            if (known->segments != entry.segments || known->spoken != entry.spoken)
                problems_ << where + QStringLiteral(": read otherwise at ") + known->origin +
                                 QStringLiteral(": ") + lines[n];
            continue;
        }
        // Has to be at least the length of every key, because longestAt() tries no longer piece.
        longest_ = std::max(longest_, key.size());
        entries_.insert(key, entry);
    }
}

// With keys 正 and 正しく and longest_ at 3, the text 正しくは is tried as 正しく first, so the shorter key
// does not get its turn. Without a match `length` ends at 0. The result points into entries_, so
// it must not be kept across an add().
const ReadingsTable::Entry* ReadingsTable::longestAt(const QString& text, qsizetype at,
                                                     qsizetype& length) const {
    for (length = std::min(longest_, text.size() - at); length > 0; --length) {
        const auto found = entries_.constFind(text.mid(at, length));
        if (found != entries_.cend())
            return &*found;
    }
    return nullptr;
}

void ReadingsTable::walk(const QString& text,
                         const std::function<void(const Entry*, const QString&)>& each) const {
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = 0;
        const Entry* entry = longestAt(text, at, length);
        // Without a match the length is 0, and the loop would stay at this place for ever.
        if (!entry)
            length = 1;
        each(entry, text.mid(at, length));
        at += length;
    }
}

// Plain ends of an entry merge with what follows: with {正|ただ}しく in the table, 正しくは becomes 正 with
// its reading and one run しくは.
RubyText ReadingsTable::withReadings(const QString& text) const {
    RubyText out;
    walk(text, [&out](const Entry* entry, const QString& piece) {
        if (!entry) {
            append(out, {piece, {}});
            return;
        }
        for (const RubySegment& segment : entry->segments)
            append(out, segment);
    });
    return out;
}

// An entry without a spoken text leaves its piece as written, yet still keeps shorter entries from
// matching inside it.
QString ReadingsTable::spokenText(const QString& text) const {
    QString said;
    walk(text, [&said](const Entry* entry, const QString& piece) {
        said += entry && !entry->spoken.isEmpty() ? entry->spoken : piece;
    });
    return said;
}

QString ReadingsTable::kanaText(const QString& text) const {
    QString said;
    walk(text, [&said](const Entry* entry, const QString& piece) {
        if (!entry)
            said += piece;
        else
            said += entry->spoken.isEmpty() ? readingsOf(entry->segments) : entry->spoken;
    });
    // Normalized after the walk, not before: keys are matched as written, and a key such as 第Ⅰ期
    // would no longer be found once Ⅰ had become I.
    return said.normalized(QString::NormalizationForm_KC);
}

const ReadingsTable& ReadingsTable::program() {
    static const ReadingsTable table = [] {
        ReadingsTable read;
        QDirIterator files(QStringLiteral(":/readings"), {QStringLiteral("*.txt")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList names;
        while (files.hasNext())
            names << files.next();
        names.sort(); // the same problems in the same order, whatever the resources' order
        // The order also decides which file's entry stays when two files give the same key.
        for (const QString& name : names) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                read.add(QString::fromUtf8(file.readAll()),
                         name.mid(QStringLiteral(":/readings/").size()));
        }
        return read;
    }();
    return table;
}
