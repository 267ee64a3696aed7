#include "platform/startup/Launch.h"

#include "platform/startup/desktop/CommandLine.h"
#include "platform/startup/desktop/DataFolder.h"
#include "platform/startup/desktop/DisplayScale.h"
#include "platform/startup/desktop/TerminationSignals.h"
#include "platform/startup/desktop/WindowSystem.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

namespace launch {

Start prepare(int& argc, char** argv, const QStringList& screenNames) {
    // The command line is read before anything opens a display, so that --help and
    // --version work anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments, screenNames);
    Start start;
    if (commandLine.request != CommandLine::Request::Start) {
        start.exitStatus =
            answerCommandLine(commandLine, QStringLiteral(ENKAN_VERSION), screenNames);
        return start;
    }
    chooseWindowSystem(commandLine.platformChosen);
    chooseQtForFrameByFrameRuns();
    start.scale = display_scale::apply(commandLine.scale, argc, argv);
    start.sound = !commandLine.mute;
    start.supports = commandLine.supports;
    start.screen = commandLine.screen;
    start.readingView = commandLine.reading;
    start.furigana = commandLine.ruby;
    return start;
}

void settle(const Start&) {
    // The desktop entry's name, so that the desktop shows the windows as this program's.
    QGuiApplication::setDesktopFileName(QStringLiteral(ENKAN_APP_ID));
    enterDataFolder(QCoreApplication::applicationDirPath(),
                    QStringLiteral(ENKAN_DATA_FROM_PROGRAM));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/enkantan.svg")));
}

void placeDesktop(const Start& start, QObject&, std::function<void(QPoint)> place) {
    place(display_scale::desktopOrigin(start.scale));
}

void offerSupports(const Start&, const SupportSettings&,
                   std::function<void(const SupportSettings&)>) {
    // The panel is the program's own window beside the screens (SupportPanel).
}

void endOnRequest(QObject& context, std::function<void()> end) {
    // Logging out ends the program like a Yes to the Exit question.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &context,
                     [end](QSessionManager&) { end(); });
    // So do kill, Ctrl+C and a closed terminal.
    new TerminationSignals(std::move(end), &context);
}

} // namespace launch
