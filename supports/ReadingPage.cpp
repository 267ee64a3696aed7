/*
 * Lays reading content out as pieces, rectangles that each belong to one sentence, and paints,
 * marks and hit-tests from that one list. setContent joins the sentences of a paragraph into one
 * text so that lines can run on from one sentence to the next; layOut breaks that text and cuts
 * the lines again at the sentence starts. laidOutWidth_ guards the layout: a change of content,
 * size or furigana sets it to -1 before calling layOut. Sentence numbers run through the whole
 * content from 0.
 */
#include "supports/ReadingPage.h"

#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "supports/LineBreaking.h"
#include "supports/ReadingMarker.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int margin = 12;

} // namespace

ReadingPage::ReadingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("readingPage"));
    setAccessibleName(QStringLiteral("よみやすく表示"));
    setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // QScrollArea looks for this flag in the size policy before it asks heightForWidth() for the
    // height of a widget it resizes; overriding hasHeightForWidth() alone would not reach it.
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
    paragraphs_.clear();
    int sentence = 0;
    for (const ReadingParagraph& paragraph : content_) {
        Paragraph joined;
        // Two sentences of 5 and 7 characters give starts 0 and 5, and the next paragraph's
        // firstSentence is 2. Only base text is counted, as layOut steps through a line in base
        // characters too.
        joined.firstSentence = sentence;
        int at = 0;
        for (const ReadingSentence& said : paragraph.sentences) {
            joined.starts.push_back(at);
            at += int(reading_content::plainText(said.text).size());
            joined.text += said.text;
            ++sentence;
        }
        paragraphs_.push_back(std::move(joined));
    }
    // Screen readers read the text as it stands, one paragraph to a line.
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs_)
        lines << reading_content::plainText(paragraph.text);
    setAccessibleDescription(lines.join(u'\n'));
    // Laid out again, and painted again only where a piece changed: while a run's counts
    // change, the rest of the page stays as it was painted.
    const std::vector<Piece> before = std::move(pieces_);
    const int heightBefore = height_;
    // Without this the width guard would make layOut return at once and leave pieces_ as the move
    // above left it.
    laidOutWidth_ = -1;
    layOut(width());
    if (height_ != heightBefore)
        updateGeometry();
    QRegion changed;
    const auto same = [](const Piece& a, const Piece& b) {
        return a.text == b.text && a.sentence == b.sentence && a.rect == b.rect;
    };
    // Pieces are paired by their place in the list. Where one differs, both rectangles are painted
    // again: the old to wipe what stood there, the new to draw it. If one list is longer, its
    // surplus pieces count as changed.
    for (std::size_t n = 0; n < std::max(before.size(), pieces_.size()); ++n) {
        const bool old = n < before.size();
        const bool now = n < pieces_.size();
        if (old && now && same(before[n], pieces_[n]))
            continue;
        if (old)
            changed += before[n].rect.toAlignedRect();
        if (now)
            changed += pieces_[n].rect.toAlignedRect();
    }
    update(changed);
}

void ReadingPage::setSize(int step) {
    // Steps past either end stay at the end, which keeps size_ a valid index for the fonts.
    size_ = std::clamp(step, 0, int(sizes.size()) - 1);
    relayOut();
}

void ReadingPage::setFurigana(bool on) {
    furigana_ = on;
    relayOut();
}

void ReadingPage::relayOut() {
    laidOutWidth_ = -1;
    layOut(width());
    updateGeometry();
    update();
}

void ReadingPage::setMarked(int sentence) {
    if (sentence == marked_)
        return;
    marked_ = sentence;
    // The mark changes only what is painted under the text, so the pieces stay and no layout is
    // needed.
    update();
}

// A word takes the wider of itself and its reading: 30 wide with a reading of 36, it takes 36.
// Line breaking and placing both measure with this, so a line that was found to fit also fits when
// its pieces are placed.
qreal ReadingPage::widthOf(const RubySegment& segment, const QFontMetricsF& base,
                           const QFontMetricsF& ruby) const {
    const qreal width = base.horizontalAdvance(segment.base);
    if (!furigana_ || segment.reading.isEmpty())
        return width;
    return std::max(width, ruby.horizontalAdvance(segment.reading));
}

qreal ReadingPage::rubyRoom() const {
    // A little air between a reading and its word, which would otherwise touch at small sizes.
    return furigana_ ? QFontMetricsF(rubyFont()).height() * 1.2 : 0;
}

void ReadingPage::layOut(int width) {
    if (width == laidOutWidth_)
        return;
    laidOutWidth_ = width;
    const QFontMetricsF base(baseFont());
    const QFontMetricsF ruby(rubyFont());
    // Wide spacing: half a line between lines, and room above each for its readings.
    const qreal lineHeight = rubyRoom() + base.height() * 1.5;
    // At width 320 this leaves 296. The lower bound keeps the line width above zero when the
    // widget is narrower than its margins.
    const qreal usable = std::max<qreal>(width - 2 * margin, base.height());
    const auto measure = [&](const RubySegment& segment) { return widthOf(segment, base, ruby); };
    pieces_.clear();
    qreal top = margin;
    for (const Paragraph& paragraph : paragraphs_) {
        // The sentence a character of the paragraph belongs to.
        const auto sentenceOf = [&paragraph](int at) {
            // The last start at or before the character decides: with starts 0 and 5, character 4
            // is in the first sentence and 5 in the second. An empty sentence shares its start
            // with the next one, and the later of the two wins.
            const auto after =
                std::upper_bound(paragraph.starts.begin(), paragraph.starts.end(), at);
            return paragraph.firstSentence + int(after - paragraph.starts.begin()) - 1;
        };
        for (const line_breaking::Line& line : linesOf(paragraph.text, usable, measure)) {
            qreal x = margin;
            int at = line.start;
            const auto place = [&](const RubySegment& piece) {
                const qreal w = widthOf(piece, base, ruby);
                pieces_.push_back({piece, sentenceOf(at), QRectF(x, top, w, lineHeight)});
                x += w;
                at += int(piece.base.size());
            };
            for (const RubySegment& segment : line.segments) {
                // A word with a reading is placed whole, since its reading could not be divided
                // with it; it counts to the sentence of its first character.
                if (!segment.reading.isEmpty()) {
                    place(segment);
                    continue;
                }
                // Cut where a sentence starts inside it, so that each piece is of one sentence.
                QString rest = segment.base;
                while (!rest.isEmpty()) {
                    // With starts 0 and 5, a segment of 8 characters at 2 is cut into 3 and 5. The
                    // next start found is strictly after `at`, so each turn takes at least one
                    // character and the loop ends; place() moves `at` on before the next turn.
                    const auto next =
                        std::upper_bound(paragraph.starts.begin(), paragraph.starts.end(), at);
                    const int upTo = next == paragraph.starts.end()
                                         ? int(rest.size())
                                         : std::min(int(rest.size()), *next - at);
                    place({rest.left(upTo), {}});
                    rest = rest.mid(upTo);
                }
            }
            top += lineHeight;
        }
        top += base.height() * 0.75; // between paragraphs
    }
    height_ = int(std::ceil(top + margin));
}

const QList<line_breaking::Line>& ReadingPage::linesOf(const RubyText& text, qreal width,
                                                       const line_breaking::WidthOf& measure) {
    // The paragraphs broken last are kept while the width, the size and furigana stay: a page
    // whose counts change breaks only those again.
    const auto breaking = std::tuple(width, size_, furigana_);
    if (breaking != brokenFor_) {
        broken_.clear();
        brokenFor_ = breaking;
    }
    // The list is returned by reference into broken_, so it holds only until the next call, which
    // may clear, erase or grow the vector. layOut finishes with one paragraph's lines before it
    // asks for the next.
    for (const auto& [paragraph, lines] : broken_)
        if (paragraph == text)
            return lines;
    // The entry added first goes first; finding a paragraph again does not renew its place.
    if (broken_.size() >= keptBroken)
        broken_.erase(broken_.begin());
    broken_.emplace_back(text, line_breaking::breakLines(text, width, measure));
    return broken_.back().second;
}

int ReadingPage::heightForWidth(int width) const {
    // Asking for another width lays the pieces out for that width. They stay so until a paint, a
    // resize or drawn() lays them out at the widget's own width again.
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
    // A sentence over several lines gives the rectangle around all its pieces, which can take in
    // parts of its neighbours. A number with no pieces, such as -1, gives an empty one.
    QRectF rect;
    for (const Piece& piece : pieces_)
        if (piece.sentence == sentence)
            rect = rect.isNull() ? piece.rect : rect.united(piece.rect);
    return rect.toAlignedRect();
}

int ReadingPage::sentenceAt(QPoint point) const {
    // A piece's rectangle includes the room for readings above and the spacing below, so a tap
    // between two lines still finds a sentence; the page margins find none.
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

void ReadingPage::paintEvent(QPaintEvent* event) {
    layOut(width());
    const theme_colours::Colours& colours = theme_colours::currentColours();
    const QColor ground = QColor::fromRgb(colours.ground);
    const QColor text = QColor::fromRgb(colours.text);
    // The sentence being read: on the ground of a marker, the text's own colour over it.
    const QColor marker = readingMarker(colours);
    QPainter painter(this);
    const QRect painted = event->rect();
    painter.fillRect(painted, ground);
    const Faces drawnIn = faces();
    const QFontMetricsF& baseMetrics = drawnIn.baseMetrics;
    const qreal rubyHeight = drawnIn.rubyRoom;
    const auto outside = [&painted](const Piece& piece) { return !piece.rect.intersects(painted); };
    for (const Piece& piece : pieces_)
        if (piece.sentence == marked_ && !outside(piece))
            painter.fillRect(piece.rect.adjusted(0, rubyHeight, 0, -baseMetrics.height() * 0.25),
                             marker);
    painter.setPen(text);
    std::vector<Drawn> inPainted;
    // drawn() collects its texts through the same addDrawn, so what it reports matches what is
    // painted here.
    for (const Piece& piece : pieces_)
        if (!outside(piece))
            addDrawn(piece, drawnIn, inPainted);
    for (const Drawn& each : inPainted) {
        painter.setFont(each.font);
        painter.drawText(each.origin, each.text);
    }
}

std::vector<ReadingPage::Drawn> ReadingPage::drawn() const {
    const_cast<ReadingPage*>(this)->layOut(width());
    const Faces drawnIn = faces();
    std::vector<Drawn> all;
    for (const Piece& piece : pieces_)
        addDrawn(piece, drawnIn, all);
    return all;
}

ReadingPage::Faces ReadingPage::faces() const {
    const QFont base = baseFont();
    const QFont ruby = rubyFont();
    return {base, ruby, QFontMetricsF(base), QFontMetricsF(ruby), rubyRoom()};
}

void ReadingPage::addDrawn(const Piece& piece, const Faces& faces, std::vector<Drawn>& to) const {
    const QFontMetricsF& baseMetrics = faces.baseMetrics;
    const QFontMetricsF& rubyMetrics = faces.rubyMetrics;
    const qreal baseWidth = baseMetrics.horizontalAdvance(piece.text.base);
    // Word and reading are each centred in the piece: a word 30 wide under a reading of 36 starts
    // 3 in. drawText takes a baseline, hence the ascent added to the top.
    to.push_back({piece.text.base,
                  QPointF(piece.rect.left() + (piece.rect.width() - baseWidth) / 2,
                          piece.rect.top() + faces.rubyRoom + baseMetrics.ascent()),
                  faces.base, false, piece.sentence});
    if (furigana_ && !piece.text.reading.isEmpty()) {
        const qreal rubyWidth = rubyMetrics.horizontalAdvance(piece.text.reading);
        to.push_back({piece.text.reading,
                      QPointF(piece.rect.left() + (piece.rect.width() - rubyWidth) / 2,
                              piece.rect.top() + rubyMetrics.ascent()),
                      faces.ruby, true, piece.sentence});
    }
}
