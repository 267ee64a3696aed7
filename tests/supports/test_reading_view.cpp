#include "supports/ReadingView.h"

#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/sound/Voice.h"
#include "support/FakeServices.h"
#include "supports/ReadingPage.h"

#include <QPushButton>
#include <QTest>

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

} // namespace
