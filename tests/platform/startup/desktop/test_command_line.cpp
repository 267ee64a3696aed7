/*
 * Feeds argument lists to parseCommandLine and compares the resulting CommandLine with what each
 * list should ask for. A table covers the kind of request, the scale, muting and the platform
 * choice, while separate tests cover the display supports, the first screen and the wording of
 * mistakes. The parser is given the valid screen names by its caller, so the same short list
 * serves for parsing and for the usage text.
 */
#include "platform/startup/desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Request = CommandLine::Request;

// Words missing from this list, such as "lesson", serve as wrong screen names in the tests below,
// so adding one here would turn an expected mistake into a valid start.
const QStringList screenNames{QStringLiteral("menu"), QStringLiteral("monte-carlo")};

// Puts a program name in front, as in a real argument list, so that the tests write only what
// follows it.
CommandLine parse(const QStringList& arguments) {
    return parseCommandLine(QStringList{QStringLiteral("enkantan")} + arguments, screenNames);
}

// The last three fields are compared only when the request is Start; in other rows they are just
// placeholders.
struct Case {
    QStringList arguments; // after the program's name
    Request request;
    std::optional<double> scale;
    bool mute;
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
    // The rows at 1 and 4 are accepted and those at 0.99 and 4.25 refused, which pins both ends of
    // the scale range as inclusive. Both "auto" and a missing option leave the scale unset. Rows
    // that put --mute after another option and its value check that the value is consumed and
    // reading goes on behind it.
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
        {list({"--theme", "pink", "--mute"}), Request::Start, std::nullopt, true, false},
        {list({"--theme", "purple"}), Request::Mistake, std::nullopt, false, false},
        {list({"--theme"}), Request::Mistake, std::nullopt, false, false},
        {list({"--colours", "red"}), Request::Mistake, std::nullopt, false, false},
        {list({"--font", "mincho"}), Request::Mistake, std::nullopt, false, false},
        {list({"--screen", "menu"}), Request::Start, std::nullopt, false, false},
        {list({"--screen", ""}), Request::Mistake, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Adds the arguments to any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.request, c.request);
        // Holds in both directions: a mistake must come with a text, and every other request must
        // leave the text empty.
        EXPECT_EQ(line.mistake.isEmpty(), c.request != Request::Mistake)
            << line.mistake.toStdString();
        // The text must fit on one line.
        EXPECT_FALSE(line.mistake.contains(u'\n'));
        // For example, the row with --mute and --help lists mute as false although the option was
        // given; it is never compared.
        if (c.request != Request::Start)
            continue;
        // Exact comparison works because the scales used, such as 1.75 and 2.5, have exact binary
        // values.
        EXPECT_EQ(line.scale, c.scale);
        EXPECT_EQ(line.mute, c.mute);
        EXPECT_EQ(line.platformChosen, c.platformChosen);
    }
}

// A mistake names what was wrong.
TEST(CommandLine, AMistakeNamesTheOffendingWord) {
    EXPECT_TRUE(parse({QStringLiteral("--bogus")}).mistake.contains(QStringLiteral("bogus")));
    EXPECT_TRUE(parse({QStringLiteral("--scale"), QStringLiteral("9")})
                    .mistake.contains(QStringLiteral("'9'")));
}

// The teacher's link: each support by its name, the first screen by one of the given names;
// a wrong value is a mistake that names it and the values there are.
TEST(CommandLine, ReadsTheSupportsAndTheFirstScreen) {
    // Mixes the joined form, --theme=value, with the form that puts the value in the next
    // argument, and ends with two options that take no value.
    const CommandLine line =
        parse({QStringLiteral("--theme=yellow-on-black"), QStringLiteral("--colours"),
               QStringLiteral("universal"), QStringLiteral("--font"), QStringLiteral("ud"),
               QStringLiteral("--screen"), QStringLiteral("monte-carlo"),
               QStringLiteral("--reading"), QStringLiteral("--ruby")});
    // Fatal, and prints the parser's own complaint, because the fields below say little if the
    // line was refused.
    ASSERT_EQ(line.request, Request::Start) << line.mistake.toStdString();
    EXPECT_TRUE(line.reading);
    EXPECT_TRUE(line.ruby);
    EXPECT_EQ(line.supports.theme, Theme::YellowOnBlack);
    EXPECT_EQ(line.supports.universalColours, true);
    EXPECT_EQ(line.supports.udFace, true);
    EXPECT_EQ(line.screen, QStringLiteral("monte-carlo"));

    const CommandLine none = parse({});
    EXPECT_FALSE(none.supports.theme || none.supports.universalColours || none.supports.udFace);
    EXPECT_TRUE(none.screen.isEmpty());
    EXPECT_FALSE(none.reading || none.ruby);
    // "standard" is accepted as a value for both options and yields false, the counterpart of
    // "universal" and "ud" above.
    const CommandLine plain =
        parse({QStringLiteral("--colours=standard"), QStringLiteral("--font=standard")});
    EXPECT_EQ(plain.supports.universalColours, false);
    EXPECT_EQ(plain.supports.udFace, false);

    const CommandLine theme = parse({QStringLiteral("--theme"), QStringLiteral("purple")});
    EXPECT_TRUE(theme.mistake.contains(QStringLiteral("'purple'")));
    // This name was not on the command line, so it can only come from the list of valid values in
    // the message; "monte-carlo" below proves the same for screens.
    EXPECT_TRUE(theme.mistake.contains(QStringLiteral("white-on-black")));
    const CommandLine screen = parse({QStringLiteral("--screen"), QStringLiteral("lesson")});
    EXPECT_TRUE(screen.mistake.contains(QStringLiteral("'lesson'")));
    EXPECT_TRUE(screen.mistake.contains(QStringLiteral("monte-carlo")));
}

// The usage lists every theme and every screen name.
TEST(CommandLine, TheUsageListsTheNames) {
    const QString usage = usageText(screenNames);
    // Theme names come from the program's own list, so a newly added theme must appear in the
    // usage without a change here.
    for (const QString& name : support_names::themeNames() + screenNames)
        EXPECT_TRUE(usage.contains(name)) << name.toStdString();
    // These options are typed by hand, so a new one is checked only once it is added to this list.
    for (const char* option : {"--theme", "--colours", "--font", "--screen", "--reading", "--ruby"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
}

} // namespace
