#include "app/DataFolder.h"
#include "app/ScreenRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Screens are hidden and shown as the student moves; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("enkantan"));
    // The desktop entry's name, so that the desktop shows the windows as this program's.
    QGuiApplication::setDesktopFileName(QStringLiteral(ENKAN_APP_ID));
    enterDataFolder(QCoreApplication::applicationDirPath(),
                    QStringLiteral(ENKAN_DATA_FROM_PROGRAM));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/enkantan.svg")));
    fonts::install();
    accessibility::install();

    QtServices services;
    ScreenRegistry screens(services);
    // Logging out ends the program like a Yes to the Exit question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&services](QSessionManager&) { services.end(); });
    // So do kill, Ctrl+C and a closed terminal.
    const TerminationSignals onSignals([&services] { services.end(); });
    screens.startUp();
    return QApplication::exec();
}
