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

// The last resort for a cluster wider than a whole line: its pieces with each run of letters
// and digits cut into its characters, grouped again as the rules keep them (a digit with the
// ・・・ after it), so that a line still never starts with what may not start one.
struct LastResort {
    QList<Piece> atoms;
    QList<Cluster> parts; // of the atoms
};

LastResort lastResortOf(const QList<Piece>& pieces, const Cluster& cluster) {
    LastResort out;
    for (qsizetype i = cluster.first; i < cluster.last; ++i) {
        const Piece& piece = pieces[i];
        if (!piece.word) {
            out.atoms.push_back(piece);
            continue;
        }
        for (qsizetype k = 0; k < piece.segment.base.size(); ++k)
            out.atoms.push_back(
                {{piece.segment.base.mid(k, 1), {}}, piece.start + int(k), false, true});
    }
    out.parts = clustersOf(out.atoms);
    return out;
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
        // Its pieces are where it breaks as a last resort, as breakLines breaks it.
        const LastResort resort = lastResortOf(pieces, cluster);
        Unit& unit = units.emplace_back();
        for (const Cluster& part : resort.parts) {
            bool joining = false;
            for (qsizetype i = part.first; i < part.last; ++i) {
                const RubySegment& segment = resort.atoms[i].segment;
                if (joining && segment.reading.isEmpty())
                    unit.back().base += segment.base;
                else
                    unit.push_back(segment);
                joining = segment.reading.isEmpty();
            }
        }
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
        if (total <= width) {
            for (qsizetype i = cluster.first; i < cluster.last; ++i)
                put(pieces[i], widths[i - cluster.first]);
            continue;
        }
        // Wider than a whole line: broken where the rules still allow inside it, and a part
        // wider than the line between its atoms.
        const LastResort resort = lastResortOf(pieces, cluster);
        for (const Cluster& part : resort.parts) {
            QList<qreal> atomWidths;
            qreal partWidth = 0;
            for (qsizetype i = part.first; i < part.last; ++i)
                partWidth += atomWidths.emplace_back(widthOf(resort.atoms[i].segment));
            if (used > 0 && used + partWidth > width)
                close(resort.atoms[part.first].start);
            for (qsizetype i = part.first; i < part.last; ++i) {
                const qreal w = atomWidths[i - part.first];
                if (used > 0 && used + w > width)
                    close(resort.atoms[i].start);
                put(resort.atoms[i], w);
            }
        }
    }
    // A "\n" at the very end ends the last line; it begins none.
    if (!line.segments.isEmpty())
        lines.push_back(line);
    return lines;
}

} // namespace line_breaking
