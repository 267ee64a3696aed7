#pragma once

#include "supports/ReadAloud.h"
#include "supports/ReadingContent.h"
#include "supports/SentenceMark.h"
#include "supports/ShownTextFollower.h"

#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class ReadingPage;
class Voice;

// よみやすく表示: a window of its own beside the screens with the text the shown screen shows
// now, reflowed at the size the pupil chooses, with furigana on or off, read aloud sentence by
// sentence with ▶ ⏸ ■ at the speed chosen. It follows the screen while it is open: a page
// printed by Next, a run's result, a dialog's question.
class ReadingView final : public QWidget {
public:
    // `voice` reads aloud; nothing, or a voice without Japanese, and ▶ says so.
    explicit ReadingView(Voice* voice, QWidget* parent = nullptr);

    // Stands beside the design desktop `desktop` (logical pixels) where the display's free area
    // `available` leaves room for it right of the サポート panel or left of the screens; else at
    // the display's right edge, over the screens, until it is closed.
    void placeBeside(const QRect& desktop, const QRect& available);

    void setFurigana(bool on);
    // Reads the shown screen's text again now, rather than at the next look.
    void follow();

    const ReadingContent& content() const { return content_; }
    ReadingPage& page() const { return *page_; }
    const ReadAloud& reader() const { return reader_; }
    // The sentence being read, marked on the screen.
    const SentenceMark& screenMark() const { return screenMark_; }

    // The narrowest the view stands beside the screens.
    static constexpr int narrowest = 320;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void play();
    void showState();
    void showSentence(int sentence);
    void showContent(const ReadingContent& content);
    void fit();

    ReadingPage* page_;
    QScrollArea* scroll_;
    QPushButton* smaller_;
    QPushButton* larger_;
    QPushButton* furigana_;
    QPushButton* play_;
    QPushButton* pause_;
    QPushButton* stop_;
    QPushButton* slower_;
    QPushButton* faster_;
    QLabel* speed_;
    QLabel* status_;
    ReadAloud reader_;
    ReadingContent content_;
    ShownTextFollower follower_;
    SentenceMark screenMark_;
    QRect desktop_, available_;
};
