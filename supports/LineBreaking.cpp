#include "supports/LineBreaking.h"

namespace line_breaking {

namespace {

const QString noStart = QStringLiteral(
    "、。，．,.・：；:;？！?!‼⁇⁈⁉…‥ー－～〜゛゜ヽヾゝゞ々〻"
    "）］｝〕〉》」』】〙〗〟’”)]}｠»"
    "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    "ｧｨｩｪｫｯｬｭｮｰﾞﾟ､｡･｣％%℃°′″");
const QString noEnd = QStringLiteral("（［｛〔〈《「『【〘〖〝‘“([{｟«｢＄$￥¥＃#");

// A letter or digit that belongs to a run kept whole: Latin and Greek letters and digits, in
// either width.
bool inWord(QChar c) {
    if (c.isDigit())
        return true;
    if (!c.isLetter())
        return false;
    const QChar::Script script = c.script();
    return script == QChar::Script_Latin || script == QChar::Script_Greek;
}

// What stands between two digits inside one number: a point, a comma, a fraction's bar.
bool isNumberPoint(QChar c) {
    return c == u'.' || c == u'．' || c == u',' || c == u'，' || c == u'/' || c == u'／';
}

// The smallest pieces a line is made of: a word with its reading, a run of letters and
// digits, or one character.
struct Piece {
    RubySegment segment;
    int start = 0;
    bool lineEnd = false; // the "\n" that ends a line
    bool word = false;    // a run of letters and digits

    bool hasReading() const { return !segment.reading.isEmpty(); }
};

QList<Piece> piecesOf(const RubyText& text) {
    QList<Piece> pieces;
    int at = 0;
    for (const RubySegment& segment : text) {
        if (!segment.reading.isEmpty()) {
            pieces.push_back({segment, at, false});
            at += int(segment.base.size());
            continue;
        }
        const QString& base = segment.base;
        for (qsizetype i = 0; i < base.size();) {
            qsizetype end = i + 1;
            if (base[i].isHighSurrogate() && end < base.size())
                ++end;
            if (inWord(base[i])) {
                while (end < base.size() &&
                       (inWord(base[end]) || (isNumberPoint(base[end]) && end + 1 < base.size() &&
                                              base[end + 1].isDigit() && base[end - 1].isDigit())))
                    ++end;
            }
            pieces.push_back(
                {{base.mid(i, end - i), {}}, at + int(i), base[i] == u'\n', inWord(base[i])});
            i = end;
        }
        at += int(base.size());
    }
    return pieces;
}

// Pieces the rules keep on one line, as [first, last) of the pieces.
struct Cluster {
    qsizetype first = 0;
    qsizetype last = 0;
};

QList<Cluster> clustersOf(const QList<Piece>& pieces) {
    QList<Cluster> clusters;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const bool joinsPrevious = [&] {
            if (clusters.isEmpty() || piece.lineEnd || pieces[i - 1].lineEnd)
                return false;
            const Piece& previous = pieces[i - 1];
            // A number or a letter is read with the word it touches: 正ｎ角形, ２０００年.
            if ((piece.word && previous.hasReading()) || (piece.hasReading() && previous.word))
                return true;
            return (!piece.hasReading() && mayNotStartLine(piece.segment.base.front())) ||
                   (!previous.hasReading() && mayNotEndLine(previous.segment.base.back()));
        }();
        if (joinsPrevious)
            clusters.back().last = i + 1;
        else
            clusters.push_back({i, i + 1});
    }
    return clusters;
}

void append(RubyText& line, const RubySegment& segment) {
    if (!line.isEmpty() && line.back().reading.isEmpty() && segment.reading.isEmpty())
        line.back().base += segment.base;
    else
        line.push_back(segment);
}

} // namespace

bool mayNotStartLine(QChar c) {
    return noStart.contains(c);
}

bool mayNotEndLine(QChar c) {
    return noEnd.contains(c);
}

QList<Unit> unitsOf(const RubyText& text) {
    const QList<Piece> pieces = piecesOf(text);
    QList<Unit> units;
    for (const Cluster& cluster : clustersOf(pieces)) {
        Unit& unit = units.emplace_back();
        for (qsizetype i = cluster.first; i < cluster.last; ++i)
            unit.push_back(pieces[i].segment);
    }
    return units;
}

QList<Line> breakLines(const RubyText& text, qreal width, const WidthOf& widthOf) {
    const QList<Piece> pieces = piecesOf(text);
    QList<Line> lines;
    if (pieces.isEmpty())
        return lines;
    Line line;
    qreal used = 0;
    const auto close = [&](int next) {
        lines.push_back(line);
        line = Line{{}, next, 0};
        used = 0;
    };
    const auto put = [&](const Piece& piece, qreal w) {
        append(line.segments, piece.segment);
        line.length = piece.start + int(piece.segment.base.size()) - line.start;
        used += w;
    };
    for (const Cluster& cluster : clustersOf(pieces)) {
        const Piece& head = pieces[cluster.first];
        if (head.lineEnd) {
            close(head.start + 1);
            continue;
        }
        QList<qreal> widths;
        qreal total = 0;
        for (qsizetype i = cluster.first; i < cluster.last; ++i)
            total += widths.emplace_back(widthOf(pieces[i].segment));
        if (used > 0 && used + total > width)
            close(head.start);
        // A cluster wider than a whole line is broken between its pieces as a last resort, and
        // a number or word wider than the line between its characters.
        for (qsizetype i = cluster.first; i < cluster.last; ++i) {
            const Piece& piece = pieces[i];
            const qreal w = widths[i - cluster.first];
            if (w > width && piece.word) {
                for (qsizetype at = 0; at < piece.segment.base.size(); ++at) {
                    const Piece character{{piece.segment.base.mid(at, 1), {}},
                                          piece.start + int(at)};
                    const qreal cw = widthOf(character.segment);
                    if (used > 0 && used + cw > width)
                        close(character.start);
                    put(character, cw);
                }
                continue;
            }
            if (used > 0 && used + w > width && total > width)
                close(piece.start);
            put(piece, w);
        }
    }
    // A "\n" at the very end ends the last line; it begins none.
    if (!line.segments.isEmpty())
        lines.push_back(line);
    return lines;
}

} // namespace line_breaking
