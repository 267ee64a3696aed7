#include "app/ScreenRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Screens are hidden and shown as the student moves; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("enkantan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/enkantan.svg")));
    fonts::install();
    accessibility::install();

    QtServices services;
    ScreenRegistry screens(services);
    // Logging out ends the program like a Yes to the Exit question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&services](QSessionManager&) { services.end(); });
    screens.startUp();
    return QApplication::exec();
}
