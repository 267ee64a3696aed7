#pragma once

#include "platform/design/SupportSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program. Qt's own options (-platform, -display, -style,
// …) are accepted and left for Qt to act on.
struct CommandLine {
    enum class Request { Start, Help, Version, Mistake };
    Request request = Request::Start;
    std::optional<double> scale; // unset: as large as the screen allows
    bool mute = false;
    bool platformChosen = false; // -platform was given
    SupportChoice supports;      // --theme, --colours, --font
    QString screen;              // --screen: the screen to open first, by name; empty: the title
    bool reading = false;        // --reading: the reading view open from the start
    bool ruby = false;           // --ruby: furigana in it
    QString mistake;             // for Request::Mistake: what was wrong, in one line
};

inline constexpr double smallestScale = 1.0;
inline constexpr double largestScale = 4.0;

// `arguments` as the program received them, its own name first; `screenNames` the names
// --screen takes.
CommandLine parseCommandLine(const QStringList& arguments, const QStringList& screenNames);

// The usage, in English and Japanese.
QString usageText(const QStringList& screenNames);

// Answers a request other than Start: the usage or the version on standard output, or the
// mistake and the usage on standard error. Returns the exit status (0, or 2 for a mistake).
int answerCommandLine(const CommandLine& commandLine, const QString& version,
                      const QStringList& screenNames);
