#include "supports/ReadingView.h"

#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/ThemeColours.h"
#include "platform/runtime/QtServices.h"
#include "platform/sound/Voice.h"
#include "support/Contrast.h"
#include "support/FakeServices.h"
#include "supports/ReadingMarker.h"
#include "supports/ReadingPage.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Ends each text as soon as the event loop runs, recording what it said.
class QuickVoice final : public Voice {
public:
    QStringList said;
    bool speaksJapanese() const override { return true; }
    bool readsKanaOnly() const override { return false; }
    void say(const QString& text, double, std::function<void()> done) override {
        said << text;
        pending = std::move(done);
    }
    void pause() override {}
    void resume() override {}
    void stop() override { pending = nullptr; }
    std::function<void()> pending;
};

QString allText(const ReadingContent& content) {
    QString all;
    for (int i = 0; i < reading_content::sentenceCount(content); ++i)
        all += reading_content::plainText(reading_content::sentenceAt(content, i).text);
    return all;
}

QPushButton& buttonNamed(QWidget& in, const char* name) {
    auto* found = in.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return *found;
}

// A lesson and the view beside it: the view shows the page printed so far, follows Next, reads
// the page aloud from its first sentence with it marked, and grows at each size step.
TEST(ReadingView, FollowsALessonPageByPageAndReadsItAloud) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp(ScreenId::FirstPeriod);
    AppScreen& lesson = *screens.current();
    QuickVoice voice;
    ReadingView view(&voice);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString title = allText(view.content());
    EXPECT_TRUE(title.contains(QStringLiteral("近似値を求める。"))) << title.toStdString();

    QTest::mouseClick(&buttonNamed(lesson, "nextButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return allText(view.content()).contains(QStringLiteral("バビロニアで発見されていました。"));
    }));
    // The page's lines, printed with their indents, read as one text.
    EXPECT_TRUE(allText(view.content())
                    .contains(QStringLiteral("円周率πは、既にＢＣ２０００年ごろバビロニア")));

    QTest::mouseClick(&buttonNamed(view, "readAloud"), Qt::LeftButton);
    ASSERT_EQ(voice.said.size(), 1);
    EXPECT_EQ(view.page().marked(), 0);
    EXPECT_FALSE(view.page().sentenceRect(0).isEmpty());
    voice.pending();
    EXPECT_EQ(view.page().marked(), 1);
    EXPECT_EQ(voice.said.size(), 2);
    QTest::mouseClick(&buttonNamed(view, "stopReading"), Qt::LeftButton);
    EXPECT_EQ(view.page().marked(), -1);

    // A click on a sentence reads from it.
    const QRect third = view.page().sentenceRect(2);
    QTest::mouseClick(&view.page(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(view.page().marked(), 2);
    EXPECT_EQ(voice.said.last(), reading_content::sentenceAt(view.content(), 2).spoken);

    // Every size step larger than the last, the largest about three times the screen's 11 pt.
    int height = 0;
    for (int step = 0; step < int(ReadingPage::sizes.size()); ++step) {
        view.page().setSize(step);
        const int now = view.page().heightForWidth(400);
        EXPECT_GT(now, height) << step;
        height = now;
    }
    EXPECT_GE(ReadingPage::sizes.back() / 11, 3.0);
    lesson.hide();
}

TEST(ReadingView, WithoutAVoiceThePlayButtonSaysSo) {
    ReadingView view(nullptr);
    view.show();
    QTest::mouseClick(&buttonNamed(view, "readAloud"), Qt::LeftButton);
    auto* status = view.findChild<QWidget*>(QStringLiteral("readingStatus"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(buttonNamed(view, "readAloud").accessibleName(), QStringLiteral("読み上げ"));
}

// Beside the screens where the display leaves room; else over their right part, inside the
// display, below their rows of buttons.
TEST(ReadingView, StandsBesideTheScreensOrOverThemInsideTheDisplay) {
    ReadingView view(nullptr);
    const QRect wide(0, 0, 1920, 1080);
    view.placeBeside(QRect(QPoint(100, 100), QSize(800, 600)), wide);
    EXPECT_GE(view.geometry().left(), 900 + 140);
    EXPECT_GE(view.width(), ReadingView::narrowest);
    EXPECT_TRUE(wide.contains(view.geometry()));
    for (const QSize logical : {QSize(1097, 617), QSize(1093, 614)}) {
        const QRect available(QPoint(0, 0), logical);
        const QPoint origin((logical.width() - 800) / 2, (logical.height() - 600) / 2);
        view.placeBeside(QRect(origin, QSize(800, 600)), available);
        EXPECT_TRUE(available.contains(view.geometry())) << logical.width();
        EXPECT_GE(view.width(), ReadingView::narrowest);
        EXPECT_GE(view.geometry().top(), origin.y() + 120);
    }
}

// The sentence being read is framed on the lesson too, around the printed lines it stands on
// (both, for one printed over two lines); the frame follows the reading and goes at its end, and
// the lesson's own drawing is never touched.
// The frame on the screen is seen on every ground it can stand on, in every theme: the
// surfaces' and the windows' grey, as the theme shows them.
TEST(ReadingView, TheFrameOnTheScreenStandsOutFromItsGroundsInEveryTheme) {
    for (const Theme theme : {Theme::Standard, Theme::WhiteOnBlack, Theme::YellowOnBlack,
                              Theme::GreenOnBlack, Theme::Cream, Theme::Grey, Theme::Pink})
        for (const bool universal : {false, true}) {
            const theme_colours::Colours colours =
                theme_colours::coloursOf({theme, universal, false});
            const QRgb frame = screenMarker(colours).rgb();
            const QRgb windowGrey = theme_colours::shown(colours, 0xFFC0C0C0);
            SCOPED_TRACE(int(theme) * 2 + int(universal));
            EXPECT_GE(colour_measures::contrast(frame, colours.ground), 3.0);
            EXPECT_GE(colour_measures::contrast(frame, windowGrey), 3.0);
        }
}

TEST(ReadingView, MarksTheSentenceReadWhereItStandsOnTheScreen) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp(ScreenId::FirstPeriod);
    AppScreen& lesson = *screens.current();
    // The second page, whose first sentence is printed over two lines.
    for (int n = 0; n < 2; ++n)
        QTest::mouseClick(&buttonNamed(lesson, "nextButton"), Qt::LeftButton);
    QuickVoice voice;
    ReadingView view(&voice);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return allText(view.content()).contains(QStringLiteral("であることを発見しました。"));
    }));
    // What the view kept of the pages before (the heading) is what it would make afresh.
    EXPECT_EQ(view.content(), reading_content::contentOf(reading_content::paragraphsOf(
                                  accessible_outline::describeShown())));
    PictureSurface* page = nullptr;
    for (auto* surface : lesson.findChildren<PictureSurface*>())
        if (surface->printedText().contains(QStringLiteral("アルキメデス")))
            page = surface;
    ASSERT_TRUE(page);
    const QImage drawn = page->image();

    const ReadingContent& content = view.content();
    int overTwo = -1;
    for (int n = 0; n < reading_content::sentenceCount(content) && overTwo < 0; ++n)
        if (reading_content::sentenceAt(content, n).shownIn.size() == 2)
            overTwo = n;
    ASSERT_GE(overTwo, 0) << "a sentence printed over two lines";
    EXPECT_EQ(view.screenMark().window(), nullptr) << "nothing marked before ▶";

    const auto framedLines = [&] {
        // The printed lines inside the frame, by their texts.
        QStringList inside;
        const QRegion framed = view.screenMark().framed();
        for (std::size_t n = 0; n < page->printedLines().size(); ++n) {
            const QRect line = page->printedLineRect(n);
            if (!line.isEmpty() &&
                framed.contains(QRect(page->mapTo(&lesson, line.topLeft()), line.size())))
                inside << page->printedText().split(u'\n')[qsizetype(n)].trimmed();
        }
        return inside;
    };
    // From the start, one sentence after the other, each framed where it stands.
    QTest::mouseClick(&buttonNamed(view, "readAloud"), Qt::LeftButton);
    QRegion before;
    for (int n = 0; n < overTwo; ++n) {
        ASSERT_EQ(view.page().marked(), n);
        EXPECT_EQ(view.screenMark().window(), &lesson);
        EXPECT_NE(view.screenMark().framed(), before);
        before = view.screenMark().framed();
        std::exchange(voice.pending, nullptr)();
    }
    ASSERT_EQ(view.page().marked(), overTwo);
    EXPECT_NE(view.screenMark().framed(), before) << "the frame moved with the reading";

    const QString sentence =
        reading_content::plainText(reading_content::sentenceAt(content, overTwo).text);
    EXPECT_EQ(view.screenMark().window(), &lesson);
    const QStringList lines = framedLines();
    ASSERT_EQ(lines.size(), 2) << sentence.toStdString();
    EXPECT_EQ(lines.join(QString()), sentence) << "its two lines, and no other";
    // The frame is a widget of its own above the lesson, open where the text is.
    auto* frame = lesson.findChild<QWidget*>(QStringLiteral("sentenceMark"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    const QRect framed = view.screenMark().framed().boundingRect();
    EXPECT_TRUE(frame->geometry().contains(framed));
    EXPECT_FALSE(frame->mask().contains(framed.center() - frame->pos()));
    EXPECT_TRUE(frame->mask().contains(QPoint(framed.center().x(), framed.top()) - frame->pos() -
                                       QPoint(0, SentenceMark::gap + 1)));

    while (view.reader().state() == ReadAloud::State::Reading && voice.pending)
        std::exchange(voice.pending, nullptr)();
    EXPECT_EQ(view.page().marked(), -1);
    EXPECT_EQ(view.screenMark().window(), nullptr) << "the mark goes at the end";
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(page->image(), drawn) << "the lesson's drawing is not drawn on";
    lesson.hide();
}

// While a question waits over the screen, the view reads it aloud when ▶ is pressed, and the
// keyboard goes back to the question, so that Enter still answers it.
TEST(ReadingView, ReadsAQuestionAloudWhileItWaitsAndGivesTheKeyboardBack) {
    FakeServices fakes;
    ScreenRegistry screens(fakes);
    screens.startUp(ScreenId::Title);
    AppScreen& title = *screens.current();
    QuickVoice voice;
    ReadingView view(&voice);
    view.show();
    QtServices services(QtServices::Sound::Off);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return allText(view.content()) == QStringLiteral("終了していいですか？"); }));
        QApplication::setActiveWindow(&view);
        QTest::mouseClick(&buttonNamed(view, "readAloud"), Qt::LeftButton);
        EXPECT_EQ(voice.said, QStringList{QStringLiteral("終了していいですか？")});
        EXPECT_EQ(view.page().marked(), 0);
        EXPECT_EQ(view.screenMark().window(), box) << "marked in the question";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }))
            << "the keyboard is the question's again";
        asked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(
        services.msgBox(title, QStringLiteral("終了していいですか？"), QStringLiteral("πの歴史")),
        msgBoxNo);
    EXPECT_TRUE(asked);
    title.hide();
}

} // namespace
