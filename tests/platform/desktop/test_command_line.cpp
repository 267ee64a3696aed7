/*
 * Runs parseCommandLine over a table of argument lists and compares the request, the options and
 * the mistake text it returns. The options are compared only where the program is to start. A
 * second test checks that the mistake text repeats the word or value at fault.
 */
#include "platform/desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Request = CommandLine::Request;

struct Case {
    QStringList arguments; // after the program's name
    Request request;
    // Empty both when no scale is given and for "auto"; a number given in range is expected back
    // exactly.
    std::optional<double> scale;
    bool mute;
    // True for -platform and --platform alike; the row with Qt's other options, such as -display
    // and -style, expects false.
    bool platformChosen;
};

// What each command line asks for; Qt's own options pass as no mistake.
TEST(CommandLine, ReadsTheProgramsOptionsAndLeavesQtsToQt) {
    const auto list = [](std::initializer_list<const char*> words) {
        QStringList out;
        for (const char* w : words)
            out << QString::fromUtf8(w);
        return out;
    };
    // The scale rows mark the accepted range: 1 and 4 pass, while 0.99 and 4.25 are mistakes, as
    // are a word, "nan" and a missing value.
    const Case cases[] = {
        {{}, Request::Start, std::nullopt, false, false},
        {list({"--scale", "auto"}), Request::Start, std::nullopt, false, false},
        {list({"--scale", "1"}), Request::Start, 1.0, false, false},
        {list({"--scale=2.5"}), Request::Start, 2.5, false, false},
        {list({"-scale", "4"}), Request::Start, 4.0, false, false},
        {list({"--mute"}), Request::Start, std::nullopt, true, false},
        {list({"--mute", "--scale", "1.75"}), Request::Start, 1.75, true, false},
        {list({"-platform", "xcb", "--mute"}), Request::Start, std::nullopt, true, true},
        {list({"--platform", "offscreen"}), Request::Start, std::nullopt, false, true},
        {list({"-display", ":1", "-style", "Fusion", "-reverse", "-session", "abc"}),
         Request::Start, std::nullopt, false, false},
        {list({"--help"}), Request::Help, std::nullopt, false, false},
        {list({"-h"}), Request::Help, std::nullopt, false, false},
        {list({"--mute", "--help"}), Request::Help, std::nullopt, false, false},
        {list({"--version"}), Request::Version, std::nullopt, false, false},
        {list({"--bogus"}), Request::Mistake, std::nullopt, false, false},
        {list({"-x"}), Request::Mistake, std::nullopt, false, false},
        {list({"lesson"}), Request::Mistake, std::nullopt, false, false},
        {list({"--scale"}), Request::Mistake, std::nullopt, false, false},
        {list({"--scale", "0.99"}), Request::Mistake, std::nullopt, false, false},
        {list({"--scale", "4.25"}), Request::Mistake, std::nullopt, false, false},
        {list({"--scale", "big"}), Request::Mistake, std::nullopt, false, false},
        {list({"--scale", "nan"}), Request::Mistake, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line =
            parseCommandLine(QStringList{QStringLiteral("enkantan")} + c.arguments);
        EXPECT_EQ(line.request, c.request);
        // The text must be there exactly when the request is a mistake, so a stray message on a
        // good command line fails too.
        EXPECT_EQ(line.mistake.isEmpty(), c.request != Request::Mistake)
            << line.mistake.toStdString();
        EXPECT_FALSE(line.mistake.contains(u'\n'));
        // The fields below don't count for other requests: the row "--mute --help" holds mute as
        // false and is never compared on it.
        if (c.request != Request::Start)
            continue;
        EXPECT_EQ(line.scale, c.scale);
        EXPECT_EQ(line.mute, c.mute);
        EXPECT_EQ(line.platformChosen, c.platformChosen);
    }
}

// A mistake names what was wrong.
TEST(CommandLine, AMistakeNamesTheOffendingWord) {
    EXPECT_TRUE(parseCommandLine({QStringLiteral("enkantan"), QStringLiteral("--bogus")})
                    .mistake.contains(QStringLiteral("bogus")));
    // 9 is a number but above the range, and the message must show it in single quotes.
    EXPECT_TRUE(parseCommandLine(
                    {QStringLiteral("enkantan"), QStringLiteral("--scale"), QStringLiteral("9")})
                    .mistake.contains(QStringLiteral("'9'")));
}

} // namespace
