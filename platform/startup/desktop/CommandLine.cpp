/*
 * Turns the program's arguments into a plain record of what was asked, and answers the requests
 * that end the program at once. Parsing prints nothing and does not exit: a mistake travels in the
 * record as one line of text, and the answering function writes it out with the usage and picks
 * the exit status. Theme and screen names are checked against the same lists that the messages and
 * the usage print.
 */
#include "platform/startup/desktop/CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Options that QGuiApplication and QApplication take from the command line themselves (and
// the X11 platform's), accepted here so that they are not mistakes; -platform is read too.
const char* const qtOptionsWithValue =
    "platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowicon icon "
    "qwindowtitle title display name visual session style stylesheet qmljsdebugger";
const char* const qtFlags = "reverse sync nograb dograb widgetcount";

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The names, comma-separated, in lines under the options' descriptions.
QString indentedList(const QStringList& names) {
    // Eighteen columns is where the descriptions begin in the usage text, as after "  --scale
    // FACTOR  ".
    const QString indent(18, u' ');
    QString text, line = indent;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString word = names[i] + (i + 1 < names.size() ? QStringLiteral(", ") : QString());
        // Wraps before the word that would pass 78 characters, its comma and space included: at
        // 70, a word of 10 starts a new line. The second test keeps a word too long for any line
        // from leaving an empty line before it.
        if (line.size() + word.size() > 78 && line.size() > indent.size()) {
            // Trimming drops the space after the last comma but the indent with it, so the indent
            // is put back.
            text += line.trimmed().prepend(indent) + u'\n';
            line = indent;
        }
        line += word;
    }
    return text + line + QStringLiteral(".\n");
}

} // namespace

// The first mistake found is the one reported. Syntax errors and stray arguments come before help
// and version, and these before the values: "--help --scale 9" shows the help, while "--help"
// beside an unknown option is a mistake.
CommandLine parseCommandLine(const QStringList& arguments, const QStringList& screenNames) {
    QCommandLineParser parser;
    // One dash or two, as Qt's own options are written: -platform, --mute.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // No option has a description, because the help is written by hand in usageText; an option
    // added here needs its entry there.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("factor"));
    const QCommandLineOption mute(QStringLiteral("mute"));
    const QCommandLineOption platform(QStringLiteral("platform"), QString(),
                                      QStringLiteral("name"));
    const QCommandLineOption theme(QStringLiteral("theme"), QString(), QStringLiteral("name"));
    const QCommandLineOption colours(QStringLiteral("colours"), QString(), QStringLiteral("name"));
    const QCommandLineOption font(QStringLiteral("font"), QString(), QStringLiteral("name"));
    const QCommandLineOption screen(QStringLiteral("screen"), QString(), QStringLiteral("name"));
    const QCommandLineOption reading(QStringLiteral("reading"));
    const QCommandLineOption ruby(QStringLiteral("ruby"));
    parser.addOptions({help, version, scale, mute, theme, colours, font, screen, reading, ruby,
                       hidden(platform)});
    // These must be declared as taking a value. Otherwise the ":1" of "-display :1" would count as
    // a stray argument and be refused.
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
    // QCommandLineParser::parse only reports failure, where process would print the error and end
    // the program itself.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        return result;
    }
    if (parser.isSet(scale)) {
        const QString value = parser.value(scale);
        // "auto" leaves the scale unset, just as if the option had not been given.
        if (value != QLatin1String("auto")) {
            bool number = false;
            const double factor = value.toDouble(&number);
            // The range test is negated so that "nan", which converts to a number, is refused too:
            // its comparisons are all false. 2.5 passes; 0.5 and 5 do not.
            if (!number || !(factor >= smallestScale && factor <= largestScale))
                return mistake(
                    QStringLiteral("--scale takes auto or a number from 1 to 4, not '%1'.")
                        .arg(value));
            result.scale = factor;
        }
    }
    // Each named choice: its value must be one of `names`.
    const auto unknown = [&parser](const QCommandLineOption& option, const QStringList& names) {
        // One arg call fills all three places, so a "%1" typed as the value is shown as it is and
        // not filled in again.
        return QStringLiteral("--%1 takes %2, not '%3'.")
            .arg(option.names().constFirst(), names.join(QStringLiteral(", ")),
                 parser.value(option));
    };
    if (parser.isSet(theme)) {
        result.supports.theme = support_names::themeNamed(parser.value(theme));
        if (!result.supports.theme)
            return mistake(unknown(theme, support_names::themeNames()));
    }
    if (parser.isSet(colours)) {
        result.supports.universalColours =
            support_names::universalColoursNamed(parser.value(colours));
        // Asks whether a value is held, not which one: a held false is a valid choice.
        if (!result.supports.universalColours)
            return mistake(unknown(colours, {support_names::universalColoursName(true),
                                             support_names::universalColoursName(false)}));
    }
    if (parser.isSet(font)) {
        result.supports.udFace = support_names::udFaceNamed(parser.value(font));
        if (!result.supports.udFace)
            return mistake(
                unknown(font, {support_names::udFaceName(true), support_names::udFaceName(false)}));
    }
    if (parser.isSet(screen)) {
        // The match is exact, upper and lower case included.
        if (!screenNames.contains(parser.value(screen)))
            return mistake(unknown(screen, screenNames));
        result.screen = parser.value(screen);
    }
    result.mute = parser.isSet(mute);
    result.reading = parser.isSet(reading);
    result.ruby = parser.isSet(ruby);
    result.platformChosen = parser.isSet(platform);
    return result;
}

// The places for the two lists have no line break after them in the text, because indentedList
// ends its last line with one.
QString usageText(const QStringList& screenNames) {
    return QStringLiteral(
               "Usage: enkantan [--scale FACTOR] [--mute] [--theme NAME] [--colours NAME]\n"
               "                [--font NAME] [--screen NAME] [--reading] [--ruby]\n"
               "使い方: enkantan [--scale 倍率] [--mute] [--theme 名前] [--colours 名前]\n"
               "                 [--font 名前] [--screen 名前] [--reading] [--ruby]\n"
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
               "  --theme NAME    The colours of text and ground, one of\n"
               "%1"
               "                  文字と背景の色（標準、白黒反転、黄×黒、緑×黒、クリーム、\n"
               "                  グレー、ピンクの順）。\n"
               "  --colours universal  Red and green that pupils with colour-vision\n"
               "                  differences tell apart (standard: the design's).\n"
               "                  色覚に配慮した色にします（standard で元の色）。\n"
               "  --font ud       The universal-design face BIZ UDPGothic (standard: the\n"
               "                  design's). UDフォントにします（standard で元の書体）。\n"
               "  --screen NAME   Open this screen first, as if chosen from the menu, one of\n"
               "%2"
               "                  この画面から始めます（メニューから選んだときと同じです）。\n"
               "  --reading       Open the reading view beside the screens: the shown\n"
               "                  screen's text, larger, read aloud with ▶.\n"
               "                  よみやすく表示を開いて始めます（大きな文字・読み上げ）。\n"
               "  --ruby          Furigana above every kanji in the reading view.\n"
               "                  よみやすく表示の漢字にふりがなを付けます。\n"
               "  -h, --help      Show this help and exit. この説明を表示して終了します。\n"
               "  --version       Show the version and exit. バージョンを表示して終了します。\n"
               "\n"
               "Qt's own options, such as -platform and -display, are also accepted.\n"
               "Qt のオプション（-platform、-display など）も使えます。\n")
        .arg(indentedList(support_names::themeNames()), indentedList(screenNames));
}

int answerCommandLine(const CommandLine& commandLine, const QString& version,
                      const QStringList& screenNames) {
    switch (commandLine.request) {
    case CommandLine::Request::Help:
        print(stdout, usageText(screenNames));
        return 0;
    case CommandLine::Request::Version:
        print(stdout, QStringLiteral("enkantan (円環譚) %1\n").arg(version));
        return 0;
    case CommandLine::Request::Mistake:
        print(stderr, QStringLiteral("enkantan: %1\n\n").arg(commandLine.mistake));
        // The usage goes to standard error here, so that standard output stays empty after a
        // mistake.
        print(stderr, usageText(screenNames));
        return 2;
    // Start has nothing to print; prepare calls this function only for the other requests.
    case CommandLine::Request::Start:
        break;
    }
    return 0;
}
