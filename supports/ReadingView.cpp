/*
 * Joins three parts in one window: a follower that delivers the shown text, a page that displays
 * it and a reader that speaks it. New text goes through showContent to the page and the reader;
 * the reader reports its sentence to showSentence, which marks it on the page and on the screen
 * and scrolls to it. Handlers change the page or the reader and then call showState, which sets
 * the buttons and the speed label from those two. The follower is started when the window is shown
 * and stopped, with the reader, when it is hidden.
 */
#include "supports/ReadingView.h"

#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "supports/KeyboardBackToDialog.h"
#include "supports/ReadingPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Large enough for a finger at every scale.
constexpr int targetHeight = 36;
constexpr int gap = 8;
constexpr int supportPanelWidth = 140; // the panel at the right of the screens
// Below the row of buttons at the top of a lesson and of most screens (design pixels).
constexpr int belowButtons = 130;

QPushButton* button(const QString& caption, const QString& name, const QString& spoken,
                    QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setMinimumHeight(targetHeight);
    made->setAccessibleName(spoken);
    made->setToolTip(spoken);
    return made;
}

} // namespace

// Both callbacks use page_ and the buttons, which are created further down, so neither may be
// called before the constructor has finished.
ReadingView::ReadingView(Voice* voice, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      reader_(voice, [this](int sentence) { showSentence(sentence); }),
      follower_([this](const ReadingContent& content) { showContent(content); }) {
    setObjectName(QStringLiteral("readingView"));
    setWindowTitle(QStringLiteral("よみやすく表示"));
    // Opened beside a screen, it leaves the keyboard where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    new KeyboardBackToDialog(*this);
    setFont(fonts::named(fonts::pGothic, 10.5));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* look = new QHBoxLayout;
    smaller_ = button(QStringLiteral("小"), QStringLiteral("smaller"),
                      QStringLiteral("文字を小さく"), this);
    larger_ = button(QStringLiteral("大"), QStringLiteral("larger"), QStringLiteral("文字を大きく"),
                     this);
    furigana_ = button(QStringLiteral("ふりがな"), QStringLiteral("furigana"),
                       QStringLiteral("ふりがな"), this);
    furigana_->setCheckable(true);
    auto* close = button(QStringLiteral("閉じる"), QStringLiteral("closeReading"),
                         QStringLiteral("閉じる"), this);
    for (QPushButton* b : {smaller_, larger_, furigana_})
        look->addWidget(b);
    look->addStretch();
    look->addWidget(close);
    layout->addLayout(look);

    auto* aloud = new QHBoxLayout;
    // Marks that the program's faces have: ⏸ is in none of them.
    play_ = button(QStringLiteral("▶ 読み上げ"), QStringLiteral("readAloud"),
                   QStringLiteral("読み上げ"), this);
    pause_ = button(QStringLiteral("Ⅱ"), QStringLiteral("pauseReading"), QStringLiteral("一時停止"),
                    this);
    stop_ =
        button(QStringLiteral("■"), QStringLiteral("stopReading"), QStringLiteral("停止"), this);
    slower_ = button(QStringLiteral("おそく"), QStringLiteral("slower"),
                     QStringLiteral("ゆっくり読む"), this);
    faster_ = button(QStringLiteral("はやく"), QStringLiteral("faster"),
                     QStringLiteral("はやく読む"), this);
    speed_ = new QLabel(this);
    speed_->setObjectName(QStringLiteral("readingSpeed"));
    for (QWidget* w : {play_, pause_, stop_})
        aloud->addWidget(w);
    aloud->addStretch();
    layout->addLayout(aloud);
    auto* pace = new QHBoxLayout;
    // The list's type is spelled out because buttons and a label have no common type to deduce;
    // the row above holds buttons only.
    for (QWidget* w : std::initializer_list<QWidget*>{slower_, speed_, faster_})
        pace->addWidget(w);
    pace->addStretch();
    layout->addLayout(pace);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("readingStatus"));
    status_->setWordWrap(true);
    status_->hide();
    layout->addWidget(status_);

    // Made without a parent: setWidget hands it to the scroll area, which then owns it.
    page_ = new ReadingPage;
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(page_);
    // The page gets the viewport's width and the height it asks for at that width, so its text
    // reflows instead of scrolling sideways.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll_, 1);

    connect(smaller_, &QPushButton::clicked, this, [this] {
        page_->setSize(page_->size() - 1);
        showState();
    });
    connect(larger_, &QPushButton::clicked, this, [this] {
        page_->setSize(page_->size() + 1);
        showState();
    });
    // clicked carries the button's new checked state. showState sets the same state with
    // setChecked, which does not emit clicked, so this does not run again.
    connect(furigana_, &QPushButton::clicked, this, [this](bool on) { setFurigana(on); });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(play_, &QPushButton::clicked, this, [this] { play(); });
    connect(pause_, &QPushButton::clicked, this, [this] {
        reader_.pause();
        showState();
    });
    connect(stop_, &QPushButton::clicked, this, [this] {
        reader_.stop();
        showState();
    });
    connect(slower_, &QPushButton::clicked, this, [this] {
        // The speed is not limited here; showState keeps the step inside the table by disabling
        // this button at 0 and the faster one at the last speed.
        reader_.setSpeed(reader_.speed() - 1);
        showState();
    });
    connect(faster_, &QPushButton::clicked, this, [this] {
        reader_.setSpeed(reader_.speed() + 1);
        showState();
    });
    page_->onChosen([this](int sentence) {
        if (reader_.canSpeak())
            reader_.play(sentence);
        else
            play(); // says that no voice is there
        showState();
    });
    // The page reads the colours at each paint, so painting again is enough; no layout depends on
    // them.
    theme_colours::onChange(*this, [this](const theme_colours::Colours&) { page_->update(); });

    resize(narrowest + 80, 480);
    showState();
}

void ReadingView::setFurigana(bool on) {
    page_->setFurigana(on);
    showState();
}

void ReadingView::follow() {
    follower_.look();
}

void ReadingView::showContent(const ReadingContent& content) {
    // content_ and the page come before the reader, since showSentence looks up the reader's
    // sentence number in both.
    content_ = content;
    page_->setContent(content_);
    reader_.setContent(content_);
    showState();
}

void ReadingView::play() {
    // Without a voice the reader is not started and the message appears under the buttons. A tap
    // on a sentence comes here too in that case.
    if (!reader_.canSpeak()) {
        status_->setText(QStringLiteral("日本語の読み上げの声がありません。"));
        status_->show();
        return;
    }
    reader_.play();
    showState();
}

void ReadingView::showState() {
    const bool reading = reader_.state() == ReadAloud::State::Reading;
    play_->setEnabled(!reading);
    pause_->setEnabled(reading);
    // Stop stays usable while paused, when both pause and this differ: only Stopped disables it.
    stop_->setEnabled(reader_.state() != ReadAloud::State::Stopped);
    slower_->setEnabled(reader_.speed() > 0);
    // The last index has no step after it: of six text sizes, index 4 still allows a larger one (5
    // < 6) and index 5 does not. The speeds work the same way.
    faster_->setEnabled(reader_.speed() + 1 < int(ReadAloud::speeds.size()));
    smaller_->setEnabled(page_->size() > 0);
    larger_->setEnabled(page_->size() + 1 < int(ReadingPage::sizes.size()));
    furigana_->setChecked(page_->furigana());
    // The dot shows in the caption itself that furigana are on, besides the button's pressed look.
    furigana_->setText(page_->furigana() ? QStringLiteral("● ふりがな")
                                         : QStringLiteral("ふりがな"));
    // Speeds count from 0 inside and from 1 on the label.
    speed_->setText(QStringLiteral("はやさ %1／%2")
                        .arg(reader_.speed() + 1)
                        .arg(int(ReadAloud::speeds.size())));
}

void ReadingView::showSentence(int sentence) {
    page_->setMarked(sentence);
    // A negative number means that no sentence is being read: the empty list takes the mark off
    // the screen, and sentenceAt is not asked for an index it does not have.
    screenMark_.show(sentence >= 0 ? reading_content::sentenceAt(content_, sentence).shownIn
                                   : std::vector<ShownLine>{});
    if (sentence >= 0) {
        const QRect rect = page_->sentenceRect(sentence);
        // The margin around the centre is half the sentence's height and 8 more: a sentence 84
        // high asks for 50 above and below, so it is shown whole with a little air where the
        // viewport has room.
        scroll_->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height() / 2 + 8);
    }
    showState();
}

void ReadingView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Hiding goes through hideEvent, so Escape also stops the voice and the follower, as the
        // close button does.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReadingView::showEvent(QShowEvent* event) {
    follower_.start();
    QWidget::showEvent(event);
}

void ReadingView::hideEvent(QHideEvent* event) {
    follower_.stop();
    // A hidden window has no stop button to press, so the voice ends with it.
    reader_.stop();
    showState();
    QWidget::hideEvent(event);
}

void ReadingView::placeBeside(const QRect& desktop, const QRect& available) {
    desktop_ = desktop;
    available_ = available;
    fit();
}

void ReadingView::fit() {
    if (desktop_.isNull())
        return;
    // QRect::right() is the last pixel inside, hence the + 1. Screens from 200 to 999 put the view
    // at 1000 + 8 + 140 + 8 = 1156; on a display 1920 wide that leaves 764, of which the view
    // takes 756.
    const int rightOfPanel = desktop_.right() + 1 + gap + supportPanelWidth + gap;
    const int roomRight = available_.right() + 1 - rightOfPanel;
    const int roomLeft = desktop_.left() - gap - available_.left();
    const int height = std::min(desktop_.height(), available_.height());
    if (roomRight >= narrowest) {
        setGeometry(rightOfPanel, desktop_.top(), roomRight - gap, height);
    } else if (roomLeft >= narrowest) {
        // The view ends one gap short of the screens: with these starting at 400 on a display from
        // 0, roomLeft is 392, and the view starts at 4 and is 388 wide.
        setGeometry(available_.left() + gap / 2, desktop_.top(), roomLeft - gap / 2, height);
    } else {
        // No room beside: over the right part of the screens below their rows of buttons (the
        // view shows their text), at the display's right edge, where it can be moved.
        const int width = std::max(narrowest, available_.width() * 2 / 5);
        const int left = std::max(available_.left(), available_.right() + 1 - width - gap);
        const int top = desktop_.top() + belowButtons;
        setGeometry(left, top, width, std::min(desktop_.bottom(), available_.bottom()) - top);
    }
}
