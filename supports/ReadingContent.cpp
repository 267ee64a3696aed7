/*
 * Turns the outline of what is shown into sentences that can be displayed, spoken and traced back
 * to their lines. paragraphsOf() picks the windows and joins broken lines into paragraphs, noting
 * where each line starts; contentOf() splits those paragraphs and gives each sentence its
 * readings, its spoken forms and the lines it stands on. The other functions look sentences up by
 * one running index across the paragraphs.
 */
#include "supports/ReadingContent.h"

#include "supports/Sentences.h"

namespace reading_content {
namespace {

using accessible_outline::ItemKind;
using accessible_outline::Outline;
using accessible_outline::Window;
using accessible_outline::WindowKind;

bool isJapaneseLetter(QChar c) {
    const char16_t u = c.unicode();
    // Kana, including the long-vowel mark, then kanji, the repeat mark 々 and half-width katakana.
    return (u >= 0x3041 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || u == 0x3005 ||
           (u >= 0xff66 && u <= 0xff9f);
}

// Whether a printed line breaks off inside its sentence, so that the next line goes on with it.
bool goesOn(const QString& line) {
    if (line.isEmpty())
        return false;
    // A line ending in 。, a digit or a Latin letter counts as finished, so the next line begins a
    // new paragraph.
    const QChar last = line.back();
    return last == u'、' || last == u'，' || isJapaneseLetter(last);
}

// The paragraphs of one window's texts and pictures' words.
void collect(const Window& window, std::vector<ShownParagraph>& paragraphs) {
    for (const accessible_outline::Item& item : window.items) {
        if (item.kind == ItemKind::Picture) {
            // A picture's words form a paragraph of their own, with -1 in place of a line number.
            if (const QString words = item.name.trimmed(); !words.isEmpty())
                paragraphs.push_back({words, {{item.key, -1, 0}}});
            continue;
        }
        if (item.kind != ItemKind::Text)
            continue;
        ShownParagraph open; // the paragraph being joined
        // Resets `open` after the move, since a moved-from paragraph has no dependable contents.
        // Closing an empty one adds nothing.
        const auto close = [&] {
            if (!open.text.isEmpty())
                paragraphs.push_back(std::move(open));
            open = {};
        };
        const QStringList lines = item.text.split(u'\n');
        for (int n = 0; n < int(lines.size()); ++n) {
            const QString line = lines[n].trimmed();
            if (line.isEmpty()) {
                close();
                continue;
            }
            if (!goesOn(open.text))
                close();
            // `n` counts the item's blank lines too, while the start is an offset in the joined,
            // trimmed text: 「円周率は、」 followed by 「無理数」 gives starts 0 and 5.
            open.lines.push_back({item.key, n, int(open.text.size())});
            open.text += line;
        }
        close();
    }
}

// The lines of `paragraph` that its characters from `start` on, `length` of them, stand on.
std::vector<ShownLine> linesUnder(const ShownParagraph& paragraph, int start, int length) {
    std::vector<ShownLine> under;
    const auto& lines = paragraph.lines;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // A line reaches to the start of the next one, the last to the end of the text. With lines
        // at 0 and 5, a sentence from 3 of length 4 covers 3 to 6 and so stands on both.
        const int end = n + 1 < lines.size() ? lines[n + 1].start : int(paragraph.text.size());
        if (lines[n].start < start + length && start < end &&
            (under.empty() || under.back() != lines[n]))
            under.push_back(lines[n]);
    }
    return under;
}

// A part of a text with readings, by base characters; a word with a reading is not cut.
RubyText slice(const RubyText& text, int start, int length) {
    RubyText part;
    int at = 0;
    for (const RubySegment& segment : text) {
        const int size = int(segment.base.size());
        // The overlap of the wanted range with this segment, in offsets of the whole text. For a
        // plain segment at 4 of size 6, asking for 3 characters from 6 gives 6 to 9, cut as mid(2,
        // 3).
        const int from = std::max(start, at);
        const int to = std::min(start + length, at + size);
        if (from < to) {
            // Even a partial overlap takes the whole word, so a cut through it would put it in
            // both neighbouring slices.
            if (!segment.reading.isEmpty())
                part.push_back(segment);
            else
                part.push_back({segment.base.mid(from - at, to - from), {}});
        }
        at += size;
    }
    return part;
}

} // namespace

std::vector<ShownParagraph> paragraphsOf(const Outline& outline) {
    std::vector<ShownParagraph> paragraphs;
    // The dialog in front asks its question; behind it the screen waits.
    for (auto window = outline.windows.rbegin(); window != outline.windows.rend(); ++window)
        if (window->kind != WindowKind::Screen && !window->blocked) {
            // The first such window found from the back of the list is taken alone, even if it
            // yields no paragraphs.
            collect(*window, paragraphs);
            return paragraphs;
        }
    for (const Window& window : outline.windows)
        if (window.kind == WindowKind::Screen)
            collect(window, paragraphs);
    return paragraphs;
}

ReadingContent contentOf(const std::vector<ShownParagraph>& paragraphs) {
    ReadingContent content;
    for (const ShownParagraph& paragraph : paragraphs) {
        const RubyText ruby = withReadings(paragraph.text);
        ReadingParagraph cut;
        // The offsets found here count characters of paragraph.text and are used on `ruby` as
        // well, so the segments' bases must join up to that same text.
        for (const sentences::Sentence& sentence :
             sentences::split(paragraph.text, sentences::LineEnds::Continue)) {
            const QString said = paragraph.text.mid(sentence.start, sentence.length);
            cut.sentences.push_back({slice(ruby, sentence.start, sentence.length), spokenText(said),
                                     kanaText(said),
                                     linesUnder(paragraph, sentence.start, sentence.length)});
        }
        content.push_back(std::move(cut));
    }
    return content;
}

// Bare strings carry no lines, so their sentences stand on none.
ReadingContent contentOf(const QStringList& paragraphs) {
    std::vector<ShownParagraph> shown;
    for (const QString& paragraph : paragraphs)
        shown.push_back({paragraph, {}});
    return contentOf(shown);
}

int sentenceCount(const ReadingContent& content) {
    int count = 0;
    for (const ReadingParagraph& paragraph : content)
        count += int(paragraph.sentences.size());
    return count;
}

// The index must not be negative. It shrinks by each paragraph passed: with paragraphs of 2 and 3
// sentences, index 3 becomes 1, the second sentence of the second paragraph.
const ReadingSentence& sentenceAt(const ReadingContent& content, int index) {
    for (const ReadingParagraph& paragraph : content) {
        if (index < int(paragraph.sentences.size()))
            return paragraph.sentences[std::size_t(index)];
        index -= int(paragraph.sentences.size());
    }
    // Past the end an empty sentence is returned; it is static because the caller receives a
    // reference.
    static const ReadingSentence none;
    return none;
}

QString plainText(const RubyText& text) {
    QString plain;
    for (const RubySegment& segment : text)
        plain += segment.base;
    return plain;
}

} // namespace reading_content
