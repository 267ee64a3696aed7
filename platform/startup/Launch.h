#pragma once

#include "platform/design/SupportSettings.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

// How the program begins where it runs. On the desktop it reads its command line, chooses
// the window system and a display scale, and ends on a signal or at the session's end; in a
// browser page it reads the page's address and fits itself to the browser window. Implemented
// once for the desktop (desktop/ beside this header) and once for a page (web/).
namespace launch {

struct Start {
    // The program already did what it was asked (--help, --version, a mistake) and ends with
    // this status without showing anything.
    std::optional<int> exitStatus;
    bool sound = true;
    double scale = 1.0; // the factor the design desktop is shown at
    // The teacher's link: the supports it chose, and the screen to open first by name (one of
    // the names given to prepare; empty: the title screen).
    SupportChoice supports;
    QString screen;
    // The サポート panel and the reading view are windows beside the screens (the desktop), or
    // the page's own.
    bool supportWindow = true;
    // The teacher's link: the reading view (よみやすく表示) open from the start, with furigana.
    bool readingView = false;
    bool furigana = false;
};

// The design desktop the screens stand on, in logical pixels.
inline constexpr QSize designDesktop{800, 600};

// Before the application object exists: Qt reads some settings as it is made. `screenNames`
// are the names a link may give the first screen.
Start prepare(int& argc, char** argv, const QStringList& screenNames);

// Once the application object exists: the program's names and icon, where it finds its files.
void settle(const Start& start);

// Puts the design desktop in place: `place` gets its top-left corner (logical pixels) now,
// and again whenever it moves, as a page follows its browser window. `context` ends the
// following.
void placeDesktop(const Start& start, QObject& context, std::function<void(QPoint)> place);

// The page's own サポート panel, around its canvas, shows `settings` and hands each choice the
// pupil makes there to `chosen`, from the event loop (also in the middle of a run). The desktop
// has no panel of its own: its panel is one of the program's windows.
void offerSupports(const Start& start, const SupportSettings& settings,
                   std::function<void(const SupportSettings&)> chosen);

// Calls `end` when the system asks the program to go (a signal, the session's end), as a
// Yes to the Exit question does.
void endOnRequest(QObject& context, std::function<void()> end);

} // namespace launch
