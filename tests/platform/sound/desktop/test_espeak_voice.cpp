#include "platform/sound/desktop/EspeakVoice.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The samples of the mixer's recording (16-bit stereo) louder than a whisper.
qint64 loudSamples(const QByteArray& recorded, qint64 from = 0) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(recorded.constData());
    qint64 loud = 0;
    for (qint64 i = from / 2; i < recorded.size() / 2; ++i)
        loud += std::abs(int(samples[i])) > 300;
    return loud;
}

TEST(EspeakVoice, SaysKanaInJapaneseAtTheChosenSpeed) {
    const EspeakVoice voice;
    ASSERT_TRUE(voice.speaksJapanese());
    const auto usual =
        EspeakVoice::synthesise(QStringLiteral("えんしゅうりつは、むげんにつづきます。"), 1.0);
    const auto fast =
        EspeakVoice::synthesise(QStringLiteral("えんしゅうりつは、むげんにつづきます。"), 1.6);
    ASSERT_GT(usual.size(), std::size_t(EspeakVoice::synthesisRate())); // over a second
    EXPECT_LT(fast.size(), usual.size() * 3 / 4);
    EXPECT_TRUE(EspeakVoice::synthesise(QStringLiteral("　"), 1.0).empty());
}

// The voice through the real mixer with SDL's disk driver, which writes what it plays to a file:
// each sentence is heard, one after the other, each ending before the next begins.
TEST(EspeakVoice, IsHeardThroughTheMixerSentenceAfterSentence) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recording = dir.filePath(QStringLiteral("mixed.raw"));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.toLocal8Bit().constData(), 1);
    {
        EspeakVoice voice;
        const QString first = QStringLiteral("いちばんめ。");
        const QString second = QStringLiteral("にばんめの、すこしながいぶんです。");
        QStringList ended;
        voice.say(first, 1.0, [&] {
            ended << first;
            QFile file(recording);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray heard = file.readAll();
            // The first sentence was heard in full before the second was said.
            const auto samples = EspeakVoice::synthesise(first, 1.0);
            EXPECT_GT(loudSamples(heard), qint64(samples.size()) / 4);
            voice.say(second, 1.0, [&] { ended << second; });
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 2; }, 20000)) << ended.size();
        EXPECT_EQ(ended, (QStringList{first, second}));
        QFile file(recording);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray heard = file.readAll();
        const auto both = EspeakVoice::synthesise(first, 1.0).size() +
                          EspeakVoice::synthesise(second, 1.0).size();
        EXPECT_GT(loudSamples(heard), qint64(both) / 2);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

// The share of 16-bit samples in bytes [from, to) of a recording at least `level` loud.
double loudShare(const QByteArray& recorded, qint64 from, qint64 to, int level) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(recorded.constData());
    qint64 loud = 0, all = 0;
    for (qint64 i = from / 2; i < std::min(to, qint64(recorded.size())) / 2; ++i, ++all)
        loud += std::abs(int(samples[i])) >= level;
    return all ? double(loud) / double(all) : 0;
}

// What else the mixer plays goes quieter under the voice, and comes back after it: a loud
// square wave, standing for the music, looped on a channel of the program's mixer.
TEST(EspeakVoice, TheMusicGoesQuieterWhileItSpeaks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recording = dir.filePath(QStringLiteral("mixed.raw"));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.toLocal8Bit().constData(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0);
    std::vector<std::int16_t> square(44100 * 2);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 2 / 50) % 2 ? 20000 : -20000;
    Mix_Chunk* music = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(square.data()),
                                         Uint32(square.size() * sizeof(std::int16_t)));
    ASSERT_TRUE(music);
    Mix_AllocateChannels(1);
    Mix_PlayChannel(0, music, -1);
    const auto size = [&] { return QFileInfo(recording).size(); };
    {
        EspeakVoice voice;
        QTest::qWait(300);
        const qint64 saying = size();
        bool ended = false;
        voice.say(QStringLiteral("おんがくのうえで、こえがきこえます。"), 1.0,
                  [&] { ended = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 20000));
        const qint64 said = size();
        QTest::qWait(300);
        QFile file(recording);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray heard = file.readAll();
        const qint64 quarter = (said - saying) / 4 / 4 * 4;
        // The disk driver writes silence until the mixer has played its first buffer, more of
        // it on a busy machine: the music is measured from where it begins.
        qint64 begins = 0;
        const auto* samples = reinterpret_cast<const std::int16_t*>(heard.constData());
        while (begins < saying && std::abs(int(samples[begins / 2])) < 19000)
            begins += 2;
        ASSERT_LT(begins, saying) << "no music before the voice";
        EXPECT_GT(loudShare(heard, begins, saying, 19000), 0.9) << "the music before";
        EXPECT_LT(loudShare(heard, saying + quarter, said - quarter, 19000), 0.2)
            << "the music under the voice";
        EXPECT_GT(loudShare(heard, said + 8192 * 2, heard.size(), 19000), 0.9) << "the music after";
    }
    Mix_HaltChannel(-1);
    Mix_FreeChunk(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST(EspeakVoice, StopEndsTheSentenceWithoutItsEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        EspeakVoice voice;
        bool ended = false;
        voice.say(QStringLiteral("ながいながいぶんを、とちゅうでとめます。"), 1.0,
                  [&] { ended = true; });
        voice.stop();
        QTest::qWait(300);
        EXPECT_FALSE(ended);
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
