/*
 * Plays cues through the mixer into a raw file, then checks which sound file is sounding on each
 * screen and how loud the written result is. Starting the fixture prepares a temporary working
 * directory and SDL's environment, and only then creates the audio, the services and two screens.
 * Measuring the loudness destroys these objects again, so questions to the audio must come before
 * it. The two screens have different names, under which their sounds are looked up separately.
 */
#include "framework/SoundCue.h"
#include "platform/Screen.h"
#include "platform/SdlAudio.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The real mixer with SDL's disk driver, which writes everything it plays to a file, run in
// a working directory holding the program's sound files (or not).
class DiskAudio : public testing::Test {
protected:
    void start(bool withSoundFiles, const char* driver = "disk") {
        dirHolder = std::make_unique<QTemporaryDir>();
        QTemporaryDir& dir = *dirHolder;
        ASSERT_TRUE(dir.isValid());
        if (withSoundFiles) {
            for (const char* name : {"pinpon.wav", "endpinpon.wav", "logoff.wav", "passport.mid"})
                ASSERT_TRUE(QFile::copy(QStringLiteral(ENKAN_SOUND_DIR "/") + name,
                                        dir.filePath(QString::fromLatin1(name))))
                    << name;
        }
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // SDL takes its driver and output file from the environment, so both variables must be set
        // before the audio is created.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output().toLocal8Bit().constData(), 1);
        audio = std::make_unique<SdlAudio>();
        services = std::make_unique<FakeServices>(audio.get());
        screen = std::make_unique<Screen>(*services,
                                          ScreenDesign{"MainMenu", "m", 1500, 1500, 0, 0, {}});
        other = std::make_unique<Screen>(*services,
                                         ScreenDesign{"FirstPeriod", "l", 1500, 1500, 0, 0, {}});
    }

    void TearDown() override {
        // Goes from the users to what they use: the screens refer to the services, which were
        // given the audio pointer. Resetting an empty pointer does nothing, so this also works
        // after loudestSample and when called twice.
        other.reset();
        screen.reset();
        services.reset();
        audio.reset();
        // An empty path means that there is nothing to restore, so a second call leaves the
        // working directory alone.
        if (!previous.isEmpty())
            QDir::setCurrent(previous);
        previous.clear();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    QString output() const { return dirHolder->filePath(QStringLiteral("mixed.raw")); }

    // Closes the device, so that everything played is in the file, and returns the loudest
    // sample written.
    int loudestSample() {
        other.reset();
        screen.reset();
        services.reset();
        audio.reset();
        QFile file(output());
        // A file that cannot be opened counts as silence.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray data = file.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData());
        int loudest = 0;
        // Two bytes make a sample; an odd last byte is ignored.
        for (qsizetype i = 0; i < data.size() / 2; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        return loudest;
    }

    // Kept through TearDown: the directory is deleted when the next start replaces it or the
    // fixture is destroyed, after the working directory has moved back out.
    std::unique_ptr<QTemporaryDir> dirHolder;
    QString previous;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Screen> other;
};

TEST_F(DiskAudio, EveryCueSounds) {
    struct Case {
        SoundCue cue;
        const char* file;
        int listenMs;
    };
    for (const Case& c :
         {Case{SoundCue::Button, "pinpon.wav", 400}, Case{SoundCue::Exit, "endpinpon.wav", 400},
          Case{SoundCue::Finish, "logoff.wav", 400}, Case{SoundCue::Music, "passport.mid", 2500}}) {
        // Each cue needs an output file of its own, so the fixture is started and torn down by
        // hand on every pass.
        start(true);
        playCue(*screen, c.cue);
        EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QString::fromLatin1(c.file));
        QTest::qWait(c.listenMs);
        EXPECT_GT(loudestSample(), 1000) << c.file << " was not heard";
        TearDown();
    }
}

// The second screen's chime is started once and must still be reported after two further cues have
// each replaced the sound on the first.
TEST_F(DiskAudio, CueCutsTheOneStillSoundingOnItsControlOnly) {
    start(true);
    playCue(*screen, SoundCue::Music);
    playCue(*other, SoundCue::Exit);
    ASSERT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("passport.mid"));
    playCue(*screen, SoundCue::Button);
    EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("pinpon.wav"));
    EXPECT_EQ(audio->soundingOn(QStringLiteral("FirstPeriod")), QStringLiteral("endpinpon.wav"));
    playCue(*screen, SoundCue::Finish);
    EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("logoff.wav"));
    EXPECT_EQ(audio->soundingOn(QStringLiteral("FirstPeriod")), QStringLiteral("endpinpon.wav"));
}

TEST_F(DiskAudio, MissingFilesAreSilence) {
    start(false);
    for (SoundCue cue : {SoundCue::Button, SoundCue::Exit, SoundCue::Finish, SoundCue::Music}) {
        playCue(*screen, cue);
        EXPECT_TRUE(audio->soundingOn(QStringLiteral("MainMenu")).isEmpty());
    }
    // Gives the disk driver time to write something, so that a wrongly started sound would show up
    // in the samples.
    QTest::qWait(200);
    EXPECT_EQ(loudestSample(), 0);
}

TEST_F(DiskAudio, NoAudioDeviceIsSilence) {
    // The sound files are present here, so the silence comes from the driver name, which SDL does
    // not know.
    start(true, "no-such-driver");
    for (SoundCue cue : {SoundCue::Button, SoundCue::Exit, SoundCue::Finish, SoundCue::Music}) {
        playCue(*screen, cue);
        EXPECT_TRUE(audio->soundingOn(QStringLiteral("MainMenu")).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(output()));
}

} // namespace
