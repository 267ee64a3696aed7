// The reading view with furigana beside every text the program shows: every lesson page, each
// formula's explanation and result, each experiment's explanation and labels at a run's end,
// the proof's pages (shot where the other scenes reach them, as the table below chooses), the
// longest lesson page at every size, the largest size with a sentence being read, and the
// questions of the dialogs; and a lesson's page with the sentence being read framed where it
// is printed.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"
#include "platform/runtime/QtServices.h"
#include "supports/ReadingPage.h"
#include "supports/ReadingView.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <numeric>

namespace {

// The scenes whose text the view is shot beside, at the usual size.
const char* const viewedScenes[] = {
    "^(first|second|third)-period_step\\d+$", // every lesson page
    "-explained$",                            // each formula's explanation
    "-(calculated|run)$",                     // and its result
    "^[a-z-]+_explanation$",                  // each experiment's explanation
    "^[a-z-]+_end_\\d+$",                     // and its labels at a run's end
    "^proof-(first|second|third)-page$",
};

// The longest lesson page: the most lines to break, at every size.
const QString longestPage = QStringLiteral("second-period_step08");

void click(Screen& screen, const char* button) {
    screen.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// The question a screen's button asks, as the fake services recorded it.
FakeServices::Dialog askedBy(Gallery& g, Screen& screen, const char* button) {
    click(screen, button);
    return g.services().dialogs().back();
}

// The view while the program's own dialog asks `question` over `owner`: shot once the
// dialog shows, which then closes.
void shootDuringDialog(Gallery& g, QWidget& owner, const FakeServices::Dialog& question, bool entry,
                       const QString& name) {
    ReadingView& view = g.readingView();
    view.show();
    view.setFurigana(true);
    view.page().setSize(ReadingPage::usualSize);
    QTimer::singleShot(0, [&g, &view, name] {
        view.follow();
        g.shootReadingView(name);
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    QtServices services(QtServices::Sound::Off);
    if (entry)
        services.inputBox(owner, question.text, question.title, question.defaultText);
    else
        services.msgBox(owner, question.text, question.title);
    view.hide();
}

const bool registered = registerGalleryScenes("reading", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    Screen& title = screens.screen(ScreenId::Title);
    shootDuringDialog(g, title, askedBy(g, title, "exitButton"), false,
                      QStringLiteral("reading_exit-question"));

    screens.switchScreen(title, ScreenId::MainMenu);
    click(screens.screen(ScreenId::MainMenu), "monteCarloExperimentButton");
    Screen& monteCarlo = screens.screen(ScreenId::MonteCarlo);
    click(monteCarlo, "explainButton");
    shootDuringDialog(g, monteCarlo, askedBy(g, monteCarlo, "experimentButton"), true,
                      QStringLiteral("reading_monte-carlo-question"));

    // A lesson's first page at the largest size, its first sentence being read.
    screens.switchScreen(monteCarlo, ScreenId::MainMenu);
    click(screens.screen(ScreenId::MainMenu), "firstPeriodButton");
    Screen& lesson = screens.screen(ScreenId::FirstPeriod);
    click(lesson, "nextButton");
    ReadingView& view = g.readingView();
    view.show();
    view.follow();
    view.setFurigana(true);
    view.page().setSize(int(ReadingPage::sizes.size()) - 1);
    view.findChild<QPushButton*>(QStringLiteral("readAloud"))->click();
    g.shootReadingView(QStringLiteral("reading_first-period_step01_largest_reading"));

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

std::vector<int> readingViewSizes(const QString& name) {
    if (name == longestPage) {
        std::vector<int> all(ReadingPage::sizes.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    for (const char* pattern : viewedScenes)
        if (QRegularExpression(QString::fromLatin1(pattern)).match(name).hasMatch())
            return {ReadingPage::usualSize};
    return {};
}
