#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DisplayScale.h"
#include "app/JapaneseQtTexts.h"
#include "app/ScreenRegistry.h"
#include "app/WindowSystem.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

int main(int argc, char** argv) {
    // The command line is read before anything opens a display, so that --help and
    // --version work anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.request != CommandLine::Request::Start)
        return answerCommandLine(commandLine, QStringLiteral(ENKAN_VERSION));
    chooseWindowSystem(commandLine.platformChosen);
    const double scale = display_scale::apply(commandLine.scale, argc, argv);

    QApplication app(argc, argv);
    // Screens are hidden and shown as the student moves; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("enkantan"));
    QApplication::setApplicationVersion(QStringLiteral(ENKAN_VERSION));
    // The desktop entry's name, so that the desktop shows the windows as this program's.
    QGuiApplication::setDesktopFileName(QStringLiteral(ENKAN_APP_ID));
    enterDataFolder(QCoreApplication::applicationDirPath(),
                    QStringLiteral(ENKAN_DATA_FROM_PROGRAM));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/enkantan.svg")));
    fonts::install();
    accessibility::install();
    const JapaneseQtTexts japaneseQtTexts;

    QtServices services(commandLine.mute ? QtServices::Sound::Off : QtServices::Sound::On);
    ScreenRegistry screens(services, display_scale::desktopOrigin(scale));
    // Logging out ends the program like a Yes to the Exit question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&services](QSessionManager&) { services.end(); });
    // So do kill, Ctrl+C and a closed terminal.
    const TerminationSignals onSignals([&services] { services.end(); });
    screens.startUp();
    return QApplication::exec();
}
