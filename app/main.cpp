#include "app/JapaneseQtTexts.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenNames.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/KeptSupports.h"
#include "platform/Launch.h"
#include "platform/QtServices.h"
#include "platform/ThemeColours.h"
#include "supports/ChosenSupports.h"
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

    QtServices services(start.sound ? QtServices::Sound::On : QtServices::Sound::Off);
    ScreenRegistry screens(services);
    launch::placeDesktop(start, app, [&screens, &panel](QPoint origin) {
        screens.moveDesktop(origin);
        const QScreen* display = QGuiApplication::primaryScreen();
        if (panel && display)
            panel->placeBeside(QRect(origin, launch::designDesktop), display->availableGeometry());
    });
    if (panel)
        panel->show();
    launch::endOnRequest(app, [&services] { services.end(); });
    screens.startUp(screen_names::screenNamed(start.screen).value_or(ScreenId::Title));
    return QApplication::exec();
}
