#include "app/JapaneseQtTexts.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenNames.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "platform/runtime/QtServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Voice.h"
#include "platform/startup/KeptSupports.h"
#include "platform/startup/Launch.h"
#include "platform/supports/ReadingInPage.h"
#include "supports/ChosenSupports.h"
#include "supports/ReadingJson.h"
#include "supports/ReadingView.h"
#include "supports/SentenceMark.h"
#include "supports/ShownTextFollower.h"
#include "supports/SupportPanel.h"

#include <QApplication>
#include <QScreen>

#include <optional>

int main(int argc, char** argv) {
    const launch::Start start = launch::prepare(argc, argv, screen_names::all());
    if (start.exitStatus)
        return *start.exitStatus;

    QApplication app(argc, argv);
    // Screens are hidden and shown as the student moves; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("enkantan"));
    QApplication::setApplicationVersion(QStringLiteral(ENKAN_VERSION));
    launch::settle(start);
    // The link's choices hold for this start; the panel keeps what the pupil chooses.
    ChosenSupports supports(start.supports.over(kept_supports::load()));
    fonts::install(supports.inUse().udFace);
    accessibility::install();
    theme_colours::use(supports.inUse());
    const auto choose = [&supports](const SupportSettings& chosen) { supports.choose(chosen); };
    std::optional<SupportPanel> panel;
    if (start.supportWindow)
        panel.emplace(supports.inUse(), choose);
    launch::offerSupports(start, supports.inUse(), choose);
    const JapaneseQtTexts japaneseQtTexts;
    const std::unique_ptr<Voice> voice = runtime::makeVoice();
    // The desktop's reading view is a window of its own, as its panel is; the page has its own.
    std::optional<ReadingView> reading;
    if (panel) {
        reading.emplace(voice.get());
        reading->setFurigana(start.furigana);
        panel->onReadingView([&reading] { reading->setVisible(!reading->isVisible()); });
    }
    // A page's own reading view is handed the text while it is open, and again in a new theme.
    ReadingContent pageText;
    ShownTextFollower pageFollower([&pageText](const ReadingContent& content) {
        pageText = content;
        reading_in_page::show(reading_json::toJson(content));
    });
    // The sentence it reads aloud is marked on the screen too.
    SentenceMark pageMark;
    reading_in_page::connect(
        [&pageFollower, &pageMark](bool open) {
            if (open) {
                pageFollower.start();
            } else {
                pageFollower.stop();
                pageMark.hide();
            }
        },
        [&pageText, &pageMark](int sentence) {
            pageMark.show(sentence >= 0 ? reading_content::sentenceAt(pageText, sentence).shownIn
                                        : std::vector<ShownLine>{});
        });
    theme_colours::onChange(pageFollower, [&pageText](const theme_colours::Colours&) {
        if (reading_in_page::exists())
            reading_in_page::show(reading_json::toJson(pageText));
    });

    QtServices services(start.sound ? QtServices::Sound::On : QtServices::Sound::Off);
    ScreenRegistry screens(services);
    launch::placeDesktop(start, app, [&screens, &panel, &reading](QPoint origin) {
        screens.moveDesktop(origin);
        if (const QScreen* display = QGuiApplication::primaryScreen()) {
            const QRect desktop(origin, launch::designDesktop);
            if (panel)
                panel->placeBeside(desktop, display->availableGeometry());
            if (reading)
                reading->placeBeside(desktop, display->availableGeometry());
        }
    });
    if (panel)
        panel->show();
    launch::endOnRequest(app, [&services] { services.end(); });
    screens.startUp(screen_names::screenNamed(start.screen).value_or(ScreenId::Title));
    if (reading && start.readingView)
        reading->show();
    reading_in_page::followLink(start.furigana, start.readingView);
    return QApplication::exec();
}
