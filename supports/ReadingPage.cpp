#include "supports/ReadingPage.h"

#include "platform/Fonts.h"
#include "platform/ThemeColours.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int margin = 12;

// What may not start a line: closing brackets, commas and full stops, small kana, the
// long-vowel mark and the like.
bool mayNotStartLine(QChar c) {
    static const QString marks =
        QStringLiteral("、。，．・：；？！）」』】〕〉》’”ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュ"
                       "ョヮヵヶ々ゝゞヽヾ,.:;?!)]");
    return marks.contains(c);
}

// What may not end a line: opening brackets.
bool mayNotEndLine(QChar c) {
    static const QString marks = QStringLiteral("（「『【〔〈《‘“([");
    return marks.contains(c);
}

bool isNumberPart(QChar c) {
    return (c.isLetterOrNumber() && c.unicode() < 0x3000) || (c >= u'０' && c <= u'９') ||
           (c >= u'Ａ' && c <= u'ｚ') || c == u'．' || c == u'.';
}

} // namespace

ReadingPage::ReadingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("readingPage"));
    setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QFont ReadingPage::baseFont() const {
    return fonts::named(fonts::pGothic, sizes.at(std::size_t(size_)));
}

QFont ReadingPage::rubyFont() const {
    return fonts::named(fonts::pGothic, sizes.at(std::size_t(size_)) / 2);
}

void ReadingPage::setContent(const ReadingContent& content) {
    if (content == content_)
        return;
    content_ = content;
    // The pieces: each word with a reading whole; other characters one by one, what may not
    // start a line kept with what is before it, what may not end one with what is after it,
    // and the letters and digits of a number or a Latin word together.
    pieces_.clear();
    paragraphEnds_.clear();
    int sentence = 0;
    for (const ReadingParagraph& paragraph : content_) {
        const std::size_t paragraphStart = pieces_.size();
        bool joinNext = false; // behind an opening bracket
        // Adds a segment to the last piece, or as a piece of its own.
        const auto add = [&](const RubySegment& segment, bool join) {
            if (join && pieces_.size() > paragraphStart && pieces_.back().sentence == sentence) {
                RubyText& last = pieces_.back().text;
                if (segment.reading.isEmpty() && last.back().reading.isEmpty())
                    last.back().base += segment.base;
                else
                    last.push_back(segment);
                return;
            }
            pieces_.push_back({{segment}, sentence, {}});
        };
        for (const ReadingSentence& said : paragraph.sentences) {
            for (const RubySegment& segment : said.text) {
                if (!segment.reading.isEmpty()) {
                    add(segment, joinNext);
                    joinNext = false;
                    continue;
                }
                for (const QChar c : segment.base) {
                    const Piece* last = pieces_.size() > paragraphStart ? &pieces_.back() : nullptr;
                    const bool afterNumber = last && last->text.back().reading.isEmpty() &&
                                             isNumberPart(last->text.back().base.back());
                    add({QString(c), {}},
                        joinNext || mayNotStartLine(c) || (isNumberPart(c) && afterNumber));
                    joinNext = mayNotEndLine(c);
                }
            }
            ++sentence;
        }
        paragraphEnds_.push_back(int(pieces_.size()));
    }
    laidOutWidth_ = -1;
    layOut(width());
    updateGeometry();
    update();
}

void ReadingPage::setSize(int step) {
    size_ = std::clamp(step, 0, int(sizes.size()) - 1);
    laidOutWidth_ = -1;
    layOut(width());
    updateGeometry();
    update();
}

void ReadingPage::setFurigana(bool on) {
    furigana_ = on;
    laidOutWidth_ = -1;
    layOut(width());
    updateGeometry();
    update();
}

void ReadingPage::setMarked(int sentence) {
    if (sentence == marked_)
        return;
    marked_ = sentence;
    update();
}

void ReadingPage::layOut(int width) {
    if (width == laidOutWidth_)
        return;
    laidOutWidth_ = width;
    const QFontMetricsF base(baseFont());
    const QFontMetricsF ruby(rubyFont());
    // Wide spacing: half a line between lines, and room above each for its readings.
    const qreal rubyHeight = furigana_ ? ruby.height() : 0;
    const qreal lineHeight = rubyHeight + base.height() * 1.5;
    const qreal usable = std::max<qreal>(width - 2 * margin, base.height());
    lines_.clear();
    qreal top = margin;
    std::size_t piece = 0;
    for (const int paragraphEnd : paragraphEnds_) {
        // One line after another, as many pieces on each as fit.
        while (piece < std::size_t(paragraphEnd)) {
            Line line;
            line.first = int(piece);
            line.top = top;
            qreal x = margin;
            while (piece < std::size_t(paragraphEnd)) {
                Piece& p = pieces_[piece];
                const qreal w = widthOf(p);
                if (x + w > margin + usable && int(piece) > line.first)
                    break;
                p.rect = QRectF(x, top, w, lineHeight);
                x += w;
                ++piece;
            }
            line.end = int(piece);
            lines_.push_back(line);
            top += lineHeight;
        }
        top += base.height() * 0.75; // between paragraphs
    }
    height_ = int(std::ceil(top + margin));
}

qreal ReadingPage::widthOf(const Piece& piece) const {
    const QFontMetricsF base(baseFont());
    const QFontMetricsF ruby(rubyFont());
    qreal width = 0;
    for (const RubySegment& segment : piece.text) {
        const qreal w = base.horizontalAdvance(segment.base);
        width += furigana_ && !segment.reading.isEmpty()
                     ? std::max(w, ruby.horizontalAdvance(segment.reading))
                     : w;
    }
    return width;
}

int ReadingPage::heightForWidth(int width) const {
    const_cast<ReadingPage*>(this)->layOut(width);
    return height_;
}

QSize ReadingPage::sizeHint() const {
    return {320, heightForWidth(std::max(width(), 320))};
}

void ReadingPage::resizeEvent(QResizeEvent* event) {
    layOut(width());
    QWidget::resizeEvent(event);
}

QRect ReadingPage::sentenceRect(int sentence) const {
    QRectF rect;
    for (const Piece& piece : pieces_)
        if (piece.sentence == sentence)
            rect = rect.isNull() ? piece.rect : rect.united(piece.rect);
    return rect.toAlignedRect();
}

int ReadingPage::sentenceAt(QPoint point) const {
    for (const Piece& piece : pieces_)
        if (piece.rect.contains(point))
            return piece.sentence;
    return -1;
}

void ReadingPage::mouseReleaseEvent(QMouseEvent* event) {
    const int sentence = sentenceAt(event->position().toPoint());
    if (sentence >= 0 && chosen_)
        chosen_(sentence);
    QWidget::mouseReleaseEvent(event);
}

void ReadingPage::paintEvent(QPaintEvent*) {
    layOut(width());
    const theme_colours::Colours& colours = theme_colours::currentColours();
    const QColor ground = QColor::fromRgb(colours.ground);
    const QColor text = QColor::fromRgb(colours.text);
    // The sentence being read: on the ground of a marker, the text's own colour over it.
    const QColor marker = colours.reversed ? QColor(0x33, 0x55, 0x99) : QColor(0xff, 0xe0, 0x66);
    QPainter painter(this);
    painter.fillRect(rect(), ground);
    const QFont base = baseFont();
    const QFont ruby = rubyFont();
    const QFontMetricsF baseMetrics(base);
    const QFontMetricsF rubyMetrics(ruby);
    const qreal rubyHeight = furigana_ ? rubyMetrics.height() : 0;
    for (const Piece& piece : pieces_)
        if (piece.sentence == marked_)
            painter.fillRect(piece.rect.adjusted(0, rubyHeight, 0, -baseMetrics.height() * 0.25),
                             marker);
    painter.setPen(text);
    for (const Piece& piece : pieces_) {
        const qreal baseline = piece.rect.top() + rubyHeight + baseMetrics.ascent();
        qreal x = piece.rect.left();
        for (const RubySegment& segment : piece.text) {
            const qreal baseWidth = baseMetrics.horizontalAdvance(segment.base);
            const bool withRuby = furigana_ && !segment.reading.isEmpty();
            const qreal rubyWidth = withRuby ? rubyMetrics.horizontalAdvance(segment.reading) : 0;
            const qreal w = std::max(baseWidth, rubyWidth);
            painter.setFont(base);
            painter.drawText(QPointF(x + (w - baseWidth) / 2, baseline), segment.base);
            if (withRuby) {
                painter.setFont(ruby);
                painter.drawText(
                    QPointF(x + (w - rubyWidth) / 2, piece.rect.top() + rubyMetrics.ascent()),
                    segment.reading);
            }
            x += w;
        }
    }
}
