#include "framework/SoundCue.h"
#include "platform/screens/Screen.h"
#include "platform/sound/desktop/SdlAudio.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>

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
        other.reset();
        screen.reset();
        services.reset();
        audio.reset();
        if (!previous.isEmpty())
            QDir::setCurrent(previous);
        previous.clear();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    QString output() const { return dirHolder->filePath(QStringLiteral("mixed.raw")); }
    // How much the device has written so far.
    qint64 written() const { return QFileInfo(output()).size(); }

    void writeFile(const char* name, const QByteArray& bytes) {
        QFile file(dirHolder->filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What a screen does for its music: closes its control, opens the file and plays it.
    static void startMusic(Screen& on, const char* file) {
        MultimediaControl& control = on.soundControl();
        control.setCommand(QStringLiteral("Close"));
        control.setFileName(QString::fromLatin1(file));
        control.setCommand(QStringLiteral("Open"));
        control.setCommand(QStringLiteral("Play"));
    }

    // Waits until the screen's control is silent, for at most a few seconds.
    bool fallsSilent(const char* owner) {
        return QTest::qWaitFor(
            [&] { return audio->soundingOn(QString::fromLatin1(owner)).isEmpty(); }, 5000);
    }

    // Closes the device, so that everything played is in the file, and returns the loudest
    // sample written from byte `from` on.
    int loudestSample(qint64 from = 0) {
        other.reset();
        screen.reset();
        services.reset();
        audio.reset();
        QFile file(output());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        file.seek(from);
        const QByteArray data = file.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData());
        int loudest = 0;
        for (qsizetype i = 0; i < data.size() / 2; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        return loudest;
    }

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
        start(true);
        playCue(*screen, c.cue);
        EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QString::fromLatin1(c.file));
        QTest::qWait(c.listenMs);
        EXPECT_GT(loudestSample(), 1000) << c.file << " was not heard";
        TearDown();
    }
}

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

// A tune of one note lasting half a second: a standard MIDI file with one track.
QByteArray shortTune() {
    const char bytes[] = {
        'M',  'T',    'h',  'd',  0, 0, 0, 6,  0, 0, 0, 1, 0, 96, // one track, 96 ticks a beat
        'M',  'T',    'r',  'k',  0, 0, 0, 12,                    // the track, 12 bytes long:
        0x00, '\x90', 60,   100,                                  // middle C on at once,
        0x60, '\x80', 60,   0,                                    // off a beat (0.5 s) later,
        0x00, '\xFF', 0x2F, 0x00,                                 // the end
    };
    return QByteArray(bytes, sizeof bytes);
}

TEST_F(DiskAudio, MusicOfTwoScreensSoundsEachTimeOneStartsIt) {
    start(true);
    writeFile("tune.mid", shortTune());
    startMusic(*screen, "tune.mid");
    ASSERT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("tune.mid"));
    ASSERT_TRUE(fallsSilent("MainMenu")) << "the tune never ended";

    // The same file on another screen, after it ended, and on the first again at once.
    const qint64 heardFrom = written();
    startMusic(*other, "tune.mid");
    EXPECT_EQ(audio->soundingOn(QStringLiteral("FirstPeriod")), QStringLiteral("tune.mid"));
    QTest::qWait(300);
    startMusic(*screen, "tune.mid");
    EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("tune.mid"));
    // There is one music stream: the first screen took it over, and stopping the other
    // screen's control leaves it playing.
    EXPECT_TRUE(audio->soundingOn(QStringLiteral("FirstPeriod")).isEmpty());
    other->soundControl().setCommand(QStringLiteral("Stop"));
    QTest::qWait(100);
    EXPECT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("tune.mid"));
    EXPECT_GT(loudestSample(heardFrom), 1000) << "the tune did not sound again";
}

TEST_F(DiskAudio, LoadedCueSoundsAtOnceOnEveryScreen) {
    start(true);
    playCue(*screen, SoundCue::Button);
    ASSERT_TRUE(fallsSilent("MainMenu")) << "the chime never ended";
    playCue(*other, SoundCue::Button);
    playCue(*screen, SoundCue::Button);
    EXPECT_EQ(Mix_Playing(-1), 2) << "a loaded chime waited";
}

TEST_F(DiskAudio, BrokenMusicIsSilenceAndComplainedAboutOnce) {
    start(true);
    writeFile("broken.mid", "MThd, but no music");
    // FluidSynth reads the file when the music starts, and says what is wrong on the
    // standard error.
    QTemporaryFile said;
    ASSERT_TRUE(said.open());
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(said.handle(), STDERR_FILENO);
    for (Screen* on : {screen.get(), other.get(), screen.get()}) {
        startMusic(*on, "broken.mid");
        EXPECT_TRUE(fallsSilent(on == screen.get() ? "MainMenu" : "FirstPeriod"));
    }
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);

    QFile saidText(said.fileName());
    ASSERT_TRUE(saidText.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saidText.readAll()).split(u'\n');
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^fluidsynth: "))).size(), 1)
        << lines.join(u'|').toStdString();
    EXPECT_LT(loudestSample(), 100) << "something was heard";
}

TEST_F(DiskAudio, SdlLeavesTheTerminationSignalsToTheProgram) {
    struct sigaction before[2] = {};
    ::sigaction(SIGTERM, nullptr, &before[0]);
    ::sigaction(SIGINT, nullptr, &before[1]);
    start(true);
    playCue(*screen, SoundCue::Button); // opens the device
    ASSERT_EQ(audio->soundingOn(QStringLiteral("MainMenu")), QStringLiteral("pinpon.wav"));
    struct sigaction after[2] = {};
    ::sigaction(SIGTERM, nullptr, &after[0]);
    ::sigaction(SIGINT, nullptr, &after[1]);
    EXPECT_EQ(after[0].sa_handler, before[0].sa_handler);
    EXPECT_EQ(after[1].sa_handler, before[1].sa_handler);
}

TEST_F(DiskAudio, MissingFilesAreSilence) {
    start(false);
    for (SoundCue cue : {SoundCue::Button, SoundCue::Exit, SoundCue::Finish, SoundCue::Music}) {
        playCue(*screen, cue);
        EXPECT_TRUE(audio->soundingOn(QStringLiteral("MainMenu")).isEmpty());
    }
    QTest::qWait(200);
    EXPECT_EQ(loudestSample(), 0);
}

TEST_F(DiskAudio, NoAudioDeviceIsSilence) {
    start(true, "no-such-driver");
    for (SoundCue cue : {SoundCue::Button, SoundCue::Exit, SoundCue::Finish, SoundCue::Music}) {
        playCue(*screen, cue);
        EXPECT_TRUE(audio->soundingOn(QStringLiteral("MainMenu")).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(output()));
}

} // namespace
