#include "app/JapaneseQtTexts.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenNames.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Launch.h"
#include "platform/QtServices.h"
#include "platform/ThemeColours.h"

#include <QApplication>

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
    fonts::install();
    accessibility::install();
    theme_colours::use(start.supports.over({}));
    const JapaneseQtTexts japaneseQtTexts;

    QtServices services(start.sound ? QtServices::Sound::On : QtServices::Sound::Off);
    ScreenRegistry screens(services);
    launch::placeDesktop(start, app, [&screens](QPoint origin) { screens.moveDesktop(origin); });
    launch::endOnRequest(app, [&services] { services.end(); });
    screens.startUp(screen_names::screenNamed(start.screen).value_or(ScreenId::Title));
    return QApplication::exec();
}
