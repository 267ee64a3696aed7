/*
 * Turns the argument list into a CommandLine and, for requests that do not start the program,
 * prints the answer and gives the exit status. parseCommandLine prints nothing itself: it records
 * the request, and for a mistake its text, which answerCommandLine later writes out. Qt's own
 * options are registered only so that the parser lets them through.
 */
#include "platform/desktop/CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Options that QGuiApplication and QApplication take from the command line themselves (and
// the X11 platform's), accepted here so that they are not mistakes; -platform is read too.
const char* const qtOptionsWithValue =
    "platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowicon icon "
    "qwindowtitle title display name visual session style stylesheet qmljsdebugger";
// These take no value. The split matters: were geometry listed here, the 800x600 of "-geometry
// 800x600" would count as a stray argument.
const char* const qtFlags = "reverse sync nograb dograb widgetcount";

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void print(std::FILE* stream, const QString& text) {
    // Converted to the locale's encoding, which is what a terminal expects.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // One dash or two, as Qt's own options are written: -platform, --mute.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("factor"));
    const QCommandLineOption mute(QStringLiteral("mute"));
    const QCommandLineOption platform(QStringLiteral("platform"), QString(),
                                      QStringLiteral("name"));
    // The descriptions stay empty because usageText is written by hand. Later lookups go by option
    // name, so the unhidden platform object still finds its hidden copy.
    parser.addOptions({help, version, scale, mute, hidden(platform)});
    for (const QString& name : QString::fromLatin1(qtOptionsWithValue).split(u' '))
        parser.addOption(hidden({name, QString(), QStringLiteral("value")}));
    for (const QString& name : QString::fromLatin1(qtFlags).split(u' '))
        parser.addOption(hidden(QCommandLineOption(name)));

    CommandLine result;
    const auto mistake = [&result](const QString& what) {
        result.request = CommandLine::Request::Mistake;
        result.mistake = what;
        return result;
    };
    // parse only reports failure, where process would print a message and exit by itself.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    // Checked ahead of help and version, so "--help extra" is a mistake.
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    // Help wins over version, and both return before the scale is looked at: "--help --scale 9"
    // shows the help.
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        return result;
    }
    if (parser.isSet(scale)) {
        // When the option is repeated the last value counts: "--scale 2 --scale 3" gives 3.
        const QString value = parser.value(scale);
        // With auto, result.scale keeps its initial value, just as when the option is absent.
        if (value != QLatin1String("auto")) {
            bool number = false;
            const double factor = value.toDouble(&number);
            if (!number || !(factor >= smallestScale && factor <= largestScale))
                return mistake(
                    QStringLiteral("--scale takes auto or a number from 1 to 4, not '%1'.")
                        .arg(value));
            result.scale = factor;
        }
    }
    result.mute = parser.isSet(mute);
    // Records only that a platform was named, not which one.
    result.platformChosen = parser.isSet(platform);
    return result;
}

QString usageText() {
    // The range and the word auto are repeated here and in the message for a bad scale; change
    // them together with the check in parseCommandLine.
    return QStringLiteral(
        "Usage: enkantan [--scale FACTOR] [--mute]\n"
        "使い方: enkantan [--scale 倍率] [--mute]\n"
        "\n"
        "円環譚, a lesson about the number π. 円周率πを学ぶ教材です。\n"
        "\n"
        "  --scale FACTOR  Show every screen this many times its design size: auto\n"
        "                  (the default: as large as the screen allows, in steps of\n"
        "                  0.25) or a number from 1 to 4.\n"
        "                  画面を拡大する倍率。auto（既定。画面に収まるいちばん大きな\n"
        "                  倍率を 0.25 きざみで選びます）または 1 から 4 までの数。\n"
        "  --mute          Start without sound: no music, no chimes, no beeps.\n"
        "                  音なしで起動します（BGM・チャイム・ビープ音なし）。\n"
        "  -h, --help      Show this help and exit. この説明を表示して終了します。\n"
        "  --version       Show the version and exit. バージョンを表示して終了します。\n"
        "\n"
        "Qt's own options, such as -platform and -display, are also accepted.\n"
        "Qt のオプション（-platform、-display など）も使えます。\n");
}

// Help and Start both give 0, so the caller has to look at the request to know whether to go on.
int answerCommandLine(const CommandLine& commandLine, const QString& version) {
    switch (commandLine.request) {
    case CommandLine::Request::Help:
        print(stdout, usageText());
        return 0;
    case CommandLine::Request::Version:
        print(stdout, QStringLiteral("enkantan (円環譚) %1\n").arg(version));
        return 0;
    case CommandLine::Request::Mistake:
        // Mistakes go to stderr with status 2, leaving stdout empty for a script that reads it.
        print(stderr, QStringLiteral("enkantan: %1\n\n").arg(commandLine.mistake));
        print(stderr, usageText());
        return 2;
    case CommandLine::Request::Start:
        break;
    }
    return 0;
}
