// The reading view beside a lesson's first page: at the usual size without furigana, larger
// with furigana, and at the largest with the sentence being read marked; and the lesson's next
// page with the sentence being read framed where it is printed.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"
#include "platform/sound/Voice.h"
#include "supports/ReadingPage.h"
#include "supports/ReadingView.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Takes each sentence and keeps it, so that the view shows the first one as being read.
class HeldVoice final : public Voice {
public:
    bool speaksJapanese() const override { return true; }
    bool readsKanaOnly() const override { return false; }
    void say(const QString&, double, std::function<void()>) override {}
    void pause() override {}
    void resume() override {}
    void stop() override {}
};

const bool registered = registerGalleryScenes("reading", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    screens.switchScreen(screens.screen(ScreenId::Title), ScreenId::MainMenu);
    screens.screen(ScreenId::MainMenu)
        .findChild<QPushButton*>(QStringLiteral("firstPeriodButton"))
        ->click();
    Screen& lesson = screens.screen(ScreenId::FirstPeriod);
    lesson.findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    QApplication::processEvents();

    HeldVoice voice;
    ReadingView view(&voice);
    view.resize(440, 600);
    view.show();
    view.follow();
    g.shoot(view, QStringLiteral("reading-view_usual"));
    view.setFurigana(true);
    view.page().setSize(3);
    g.shoot(view, QStringLiteral("reading-view_furigana"));
    view.page().setSize(int(ReadingPage::sizes.size()) - 1);
    view.findChild<QPushButton*>(QStringLiteral("readAloud"))->click();
    g.shoot(view, QStringLiteral("reading-view_largest_reading"));

    // The next page's first sentence, printed over two lines, read aloud: framed on the lesson.
    view.findChild<QPushButton*>(QStringLiteral("stopReading"))->click();
    view.page().setSize(ReadingPage::usualSize);
    lesson.findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    QApplication::processEvents();
    view.follow();
    const int overTwoLines = 1; // after the lesson's heading
    QTest::mouseClick(&view.page(), Qt::LeftButton, {},
                      view.page().sentenceRect(overTwoLines).center());
    g.shoot(lesson, QStringLiteral("reading-mark_lesson"));
    view.hide();
});

} // namespace
