/*
 * Settles, through environment variables that Qt reads as the application object is made, which
 * platform and event loop it uses, so both setters must run before that.
 */
#include "platform/startup/desktop/WindowSystem.h"

bool prefersXWayland(const QProcessEnvironment& environment, bool platformChosen) {
    // A variable set to nothing counts as unset.
    const auto set = [&](const char* name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    const bool wayland =
        set("WAYLAND_DISPLAY") ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    return wayland && set("DISPLAY") && !set("QT_QPA_PLATFORM") && !platformChosen;
}

void chooseWindowSystem(bool platformChosen) {
    if (prefersXWayland(QProcessEnvironment::systemEnvironment(), platformChosen))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void chooseQtForFrameByFrameRuns() {
    // Here a variable that is set but empty still counts as the user's choice.
    for (const char* name : {"QT_XCB_NO_MITSHM", "QT_NO_GLIB"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "1");
}
