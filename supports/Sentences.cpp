/*
 * Cuts a text into sentences in one pass, carrying the start of the current sentence and the
 * number of open brackets. An end mark looks past the marks, closers and quotes behind it, then
 * either closes the sentence there or is passed over. The results are positions in the original
 * text, trimmed of blanks, and a stretch of blanks alone gives none.
 */
#include "supports/Sentences.h"

namespace sentences {

namespace {

const QString endMarks = QStringLiteral("。！？!?｡");
const QString openers = QStringLiteral("（「『【〔［〈《(｢[");
const QString closers = QStringLiteral("）」』】〕］〉》)｣]");
const QString quotes = QStringLiteral("”’\"");

bool blank(QChar c) {
    return c.isSpace(); // the ideographic space too
}

} // namespace

QList<Sentence> split(const QString& text, LineEnds lineEnds) {
    QList<Sentence> found;
    const auto add = [&](qsizetype from, qsizetype to) {
        while (from < to && blank(text[from]))
            ++from;
        while (to > from && blank(text[to - 1]))
            --to;
        if (to > from)
            found.push_back({int(from), int(to - from)});
    };
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            if (lineEnds == LineEnds::EndSentences) {
                add(start, i);
                start = i + 1;
                depth = 0;
            }
            continue;
        }
        // Brackets are counted, not paired by kind, and a closer with nothing open is ignored.
        if (openers.contains(c))
            ++depth;
        else if (closers.contains(c) && depth > 0)
            --depth;
        if (!endMarks.contains(c))
            continue;
        qsizetype end = i + 1;
        while (end < text.size() && endMarks.contains(text[end]))
            ++end;
        // A quotation that ends with its own mark ends the sentence only when nothing of the
        // sentence follows it on the line: 「…。」と言った goes on.
        int closing = depth;
        while (end < text.size() &&
               ((closers.contains(text[end]) && closing > 0) || quotes.contains(text[end]))) {
            if (closers.contains(text[end]))
                --closing;
            ++end;
        }
        // In 「はい。」と the depth is 1, closing is 0 and と follows, so the sentence goes on. At depth
        // 0 both are 0 and the mark ends it.
        const bool endsHere = closing == 0 && (closing == depth || end == text.size() ||
                                               blank(text[end]) || openers.contains(text[end]));
        if (!endsHere)
            continue;
        add(start, end);
        start = end;
        depth = 0;
        i = end - 1;
    }
    add(start, text.size());
    return found;
}

} // namespace sentences
