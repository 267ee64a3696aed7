#pragma once

#include "framework/ScreenId.h"

#include <QString>
#include <QStringList>

#include <map>

class FakeServices;

namespace lessontest {

// What the lesson's surface shows after Next printed each step, read from
// tests/lessons/<screen>_surfaces.txt (the screen's name in snake case, "first_period"): step
// number to lines.
std::map<int, QStringList> expectedSurfaces(ScreenId lesson);

// The cues, beeps and message boxes since the log was last cleared, in order, each with the
// screens visible at that moment: "FirstPeriod Button @FirstPeriod", "beep @FirstPeriod",
// "msgbox @FirstPeriod".
QStringList soundsAndDialogs(const FakeServices& services);

// The screen's name, "FirstPeriod".
QString nameOf(ScreenId id);

} // namespace lessontest
