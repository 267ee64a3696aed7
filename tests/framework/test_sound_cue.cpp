/*
 * Plays sound cues for screens built on fake services and checks the commands that reach the fake
 * audio. A cue becomes a short run of verbs addressed to the control named after its screen, and
 * the file name travels with Open alone. The tests then read back the command list, what still
 * sounds on a screen's control, or the log of cues.
 */
#include "framework/SoundCue.h"
#include "platform/screens/Screen.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using Command = FakeAudio::Command;

// The verbs other than Open get a null QString, which compares equal to an empty one. For example,
// owner A with Close, Open, Play and passport.mid gives (A, Close, empty), (A, Open,
// passport.mid), (A, Play, empty).
std::vector<Command> steps(const char* owner, std::initializer_list<const char*> verbs,
                           const char* file) {
    std::vector<Command> out;
    for (const char* verb : verbs) {
        const QString v = QString::fromLatin1(verb);
        out.push_back({QString::fromLatin1(owner), v,
                       v == QLatin1String("Open") ? QString::fromLatin1(file) : QString()});
    }
    return out;
}

TEST(PlayCue, RunsEachCuesStepsOnItsScreensControl) {
    struct Case {
        SoundCue cue;
        std::vector<Command> expected;
    };
    const Case cases[] = {
        {SoundCue::Button, steps("A", {"Stop", "Close", "Open", "Sound"}, "pinpon.wav")},
        {SoundCue::Exit, steps("A", {"Stop", "Close", "Open", "Sound"}, "endpinpon.wav")},
        {SoundCue::Finish, steps("A", {"Close", "Open", "Sound"}, "logoff.wav")},
        {SoundCue::Music, steps("A", {"Close", "Open", "Play"}, "passport.mid")},
    };
    for (const Case& c : cases) {
        // New services for each case, because the command list is compared whole and would
        // otherwise still hold the steps of the cue before.
        FakeServices services;
        Screen screen(services, {"A", "a", 1500, 1500, 0, 0, {}});
        playCue(screen, c.cue);
        EXPECT_EQ(services.fakeAudio().commands(), c.expected);
    }
}

TEST(PlayCue, ACueReplacesWhatItsControlPlaysButNotOtherControls) {
    FakeServices services;
    Screen menu(services, {"Menu", "m", 1500, 1500, 0, 0, {}});
    Screen other(services, {"Other", "o", 1500, 1500, 0, 0, {}});
    playCue(menu, SoundCue::Music);
    playCue(other, SoundCue::Button);
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Menu")),
              QStringLiteral("passport.mid"));
    playCue(menu, SoundCue::Finish); // no Stop, but Close ends the music
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Menu")),
              QStringLiteral("logoff.wav"));
    EXPECT_EQ(services.fakeAudio().soundingOn(QStringLiteral("Other")),
              QStringLiteral("pinpon.wav"));
    // The log runs across both screens in the order of playing, each entry being the screen's name
    // and then the cue's.
    EXPECT_EQ(services.cues(), QStringList({"Menu Music", "Other Button", "Menu Finish"}));
}

TEST(PlayCue, MissingFileIsSilence) {
    FakeServices services;
    services.fakeAudio().missingFiles = {QStringLiteral("pinpon.wav")};
    Screen screen(services, {"A", "a", 1500, 1500, 0, 0, {}});
    playCue(screen, SoundCue::Button);
    EXPECT_TRUE(services.cues().isEmpty());
    EXPECT_TRUE(services.fakeAudio().soundingOn(QStringLiteral("A")).isEmpty());
}

} // namespace
