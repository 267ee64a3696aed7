#pragma once

#include "supports/LineBreaking.h"
#include "supports/ReadingContent.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <array>
#include <functional>
#include <tuple>
#include <utility>

// The reading view's text: the content reflowed to the page's width in lines that break as
// Japanese text breaks, at the size the pupil chose, with wide spacing between the lines and,
// when furigana are on, each reading above its word. The sentence being read stands on a
// marked ground; a click or tap on a sentence chooses it.
class ReadingPage final : public QWidget {
public:
    // The sizes a pupil chooses from, in points (the screens' text is 11 pt or less).
    static constexpr std::array<double, 6> sizes{12, 15, 18, 24, 30, 36};
    static constexpr int usualSize = 1;

    explicit ReadingPage(QWidget* parent = nullptr);

    void setContent(const ReadingContent& content);
    void setSize(int step); // an index of sizes
    int size() const { return size_; }
    void setFurigana(bool on);
    bool furigana() const { return furigana_; }
    // The sentence being read (an index in the content), or -1.
    void setMarked(int sentence);
    int marked() const { return marked_; }
    void onChosen(std::function<void(int)> chosen) { chosen_ = std::move(chosen); }

    // Where a sentence stands, to keep it in sight while it is read.
    QRect sentenceRect(int sentence) const;
    // The sentence at a point of the page, or -1.
    int sentenceAt(QPoint point) const;

    // A text as the page draws it: the start of its baseline, and its font.
    struct Drawn {
        QString text;
        QPointF origin;
        QFont font;
        bool reading = false; // furigana over a word
        int sentence = 0;
    };
    // Everything the page draws at its width now, line by line.
    std::vector<Drawn> drawn() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A paragraph as one text, with where each of its sentences starts in it.
    struct Paragraph {
        RubyText text;
        std::vector<int> starts;
        int firstSentence = 0;
    };
    // A piece of a line, of one sentence, where it stands.
    struct Piece {
        RubySegment text;
        int sentence = 0;
        QRectF rect;
    };

    void layOut(int width);
    // `text` broken into lines of `width`.
    const QList<line_breaking::Line>& linesOf(const RubyText& text, qreal width,
                                              const line_breaking::WidthOf& measure);
    void relayOut();
    qreal widthOf(const RubySegment& segment, const QFontMetricsF& base,
                  const QFontMetricsF& ruby) const;
    // The room above a line's words for their readings: none without furigana.
    qreal rubyRoom() const;
    // The faces a paint draws in, made once for all its pieces.
    struct Faces {
        QFont base;
        QFont ruby;
        QFontMetricsF baseMetrics;
        QFontMetricsF rubyMetrics;
        qreal rubyRoom;
    };
    Faces faces() const;
    // What `piece` draws: its words, and their readings when furigana is on.
    void addDrawn(const Piece& piece, const Faces& faces, std::vector<Drawn>& to) const;
    QFont baseFont() const;
    QFont rubyFont() const;

    ReadingContent content_;
    std::vector<Paragraph> paragraphs_;
    std::vector<Piece> pieces_;
    static constexpr std::size_t keptBroken = 64;
    std::vector<std::pair<RubyText, QList<line_breaking::Line>>> broken_;
    std::tuple<qreal, int, bool> brokenFor_{-1, -1, false};
    int laidOutWidth_ = -1;
    int height_ = 0;
    int size_ = usualSize;
    bool furigana_ = false;
    int marked_ = -1;
    std::function<void(int)> chosen_;
};
