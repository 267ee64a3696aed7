// The real mixer driven as quick students drive it: the sound controls of several screens
// open, play, stop and close cues and music in quick succession from the moment the device
// opens, while the files are still loading, and the device is closed with loads under way.
// It runs in every build, with AddressSanitizer in the sanitizer build and, as its own
// program, with ThreadSanitizer.
#include "platform/sound/MultimediaControl.h"
#include "platform/sound/desktop/SdlAudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::array<const char*, 4> owners{"Title", "MainMenu", "FirstPeriod", "MonteCarlo"};
// The program's sounds, and one that is not there.
const std::array<const char*, 5> files{"passport.mid", "pinpon.wav", "endpinpon.wav", "logoff.wav",
                                       "missing.wav"};

class AudioStress : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : files) {
            const QString source = QStringLiteral(ENKAN_SOUND_DIR "/") + QString::fromLatin1(name);
            if (QFile::exists(source)) {
                ASSERT_TRUE(QFile::copy(source, dir.filePath(QString::fromLatin1(name))));
            }
        }
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // Mixes in real time on its own thread, like a sound card, without one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        QDir::setCurrent(previous);
        unsetenv("SDL_AUDIODRIVER");
    }

    // What a screen does for a cue: stop or close what its control plays, open the file and
    // sound or play it.
    static void cue(MultimediaControl& control, const char* file, bool stopFirst) {
        if (stopFirst)
            control.setCommand(QStringLiteral("Stop"));
        control.setCommand(QStringLiteral("Close"));
        control.setFileName(QString::fromLatin1(file));
        control.setCommand(QStringLiteral("Open"));
        const bool music = QString::fromLatin1(file).endsWith(QLatin1String(".mid"));
        control.setCommand(music ? QStringLiteral("Play") : QStringLiteral("Sound"));
    }

    // Waits until `done` holds, for at most `limit`.
    template <typename Done> static bool waitFor(Done done, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    QTemporaryDir dir;
    QString previous;
};

TEST_F(AudioStress, QuickCuesOnSeveralScreensNeverBreakTheMixer) {
    std::mt19937 random(15);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        SdlAudio audio;
        std::vector<std::unique_ptr<MultimediaControl>> controls;
        for (const char* owner : owners)
            controls.push_back(
                std::make_unique<MultimediaControl>(audio, QString::fromLatin1(owner)));

        // The title's music, and at once the button cue and the menu's music: three files
        // asked for before the first has loaded.
        cue(*controls[0], "passport.mid", false);
        cue(*controls[0], "pinpon.wav", true);
        cue(*controls[1], "passport.mid", false);
        for (int step = 0; step < 40; ++step) {
            MultimediaControl& control = *controls[pick(controls.size())];
            switch (pick(4)) {
            case 0:
                control.setCommand(QStringLiteral("Stop"));
                break;
            case 1:
                control.setCommand(QStringLiteral("Close"));
                break;
            default:
                cue(control, files[pick(files.size())], pick(2) == 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pick(4)));
        }
        if (round % 3 == 2)
            continue; // the device closes now, with loads under way

        // Every control closed: once the loads are through, nothing may start.
        for (auto& control : controls)
            control->setCommand(QStringLiteral("Close"));
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(Mix_PlayingMusic(), 0) << "music started for a control that was closed";
        EXPECT_EQ(Mix_Playing(-1), 0) << "a cue started for a control that was closed";

        // Still in working order: a cue and the music start.
        cue(*controls[2], "pinpon.wav", false);
        EXPECT_TRUE(waitFor([] { return Mix_Playing(-1) == 1; }, 3s));
        cue(*controls[3], "passport.mid", false);
        EXPECT_TRUE(waitFor([] { return Mix_PlayingMusic() != 0; }, 3s));
        EXPECT_EQ(audio.soundingOn(QStringLiteral("MonteCarlo")), QStringLiteral("passport.mid"));
    }
}

} // namespace
