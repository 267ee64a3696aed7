#include "app/JapaneseQtTexts.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenNames.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "platform/runtime/QtServices.h"
#include "platform/startup/KeptSupports.h"
#include "platform/startup/Launch.h"
#include "supports/SupportPanel.h"

#include <QApplication>
#include <QScreen>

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
    const SupportSettings supports = start.supports.over(kept_supports::load());
    fonts::install(supports.udFace);
    accessibility::install();
    theme_colours::use(supports);
    SupportPanel panel(supports, [](const SupportSettings& chosen) {
        theme_colours::use(chosen);
        kept_supports::save(chosen);
    });
    const JapaneseQtTexts japaneseQtTexts;

    QtServices services(start.sound ? QtServices::Sound::On : QtServices::Sound::Off);
    ScreenRegistry screens(services);
    launch::placeDesktop(start, app, [&screens, &panel](QPoint origin) {
        screens.moveDesktop(origin);
        if (const QScreen* display = QGuiApplication::primaryScreen())
            panel.placeBeside(QRect(origin, launch::designDesktop), display->availableGeometry());
    });
    if (start.supportWindow)
        panel.show();
    launch::endOnRequest(app, [&services] { services.end(); });
    screens.startUp(screen_names::screenNamed(start.screen).value_or(ScreenId::Title));
    return QApplication::exec();
}
