#pragma once

#include "framework/ScreenId.h"

#include <QString>
#include <QStringList>

#include <map>

class FakeServices;

namespace lessontest {

// What the lesson's surface shows after Next printed each step, read from
// tests/lessons/<form>_surfaces.txt: step number to lines.
std::map<int, QStringList> expectedSurfaces(const QString& form);

// The cues, beeps and message boxes since the log was last cleared, in order, each with the
// screens visible at that moment: "FirstPeriod Button @FirstPeriodLesson", "beep
// @FirstPeriodLesson", "msgbox @FirstPeriodLesson".
QStringList soundsAndDialogs(const FakeServices& services);

QString nameOf(ScreenId id);

} // namespace lessontest
