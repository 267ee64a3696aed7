#pragma once

#include "platform/sound/Voice.h"

#include <QObject>

#include <cstdint>
#include <mutex>
#include <vector>

// Japanese read aloud by espeak-ng's library, heard through the program's own mixer
// (SDL2_mixer): what the voice says is mixed in after everything else plays, with the music and
// chimes turned down under it, so it is heard with them or without them (a start without sound
// opens the mixer for the voice alone). espeak-ng's Japanese voice reads kana: texts come with
// their kanji replaced by their readings.
class EspeakVoice final : public QObject, public Voice {
public:
    EspeakVoice();
    ~EspeakVoice() override;
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    bool speaksJapanese() const override;
    bool readsKanaOnly() const override { return true; }
    void say(const QString& text, double rate, std::function<void()> done) override;
    void pause() override;
    void resume() override;
    void stop() override;

    // What the voice makes of `text` at `rate`: mono samples at synthesisRate() per second.
    static std::vector<std::int16_t> synthesise(const QString& text, double rate);
    static int synthesisRate();

    // How loud the music and chimes stay while the voice speaks.
    static constexpr int underVoice = 90; // of 256

private:
    bool openMixer();
    static void mixIn(void* self, std::uint8_t* stream, int length);
    void mix(std::int16_t* stream, int samples);

    bool mixerOpen_ = false;
    int mixerRate_ = 0;
    int mixerChannels_ = 0;
    std::function<void()> done_;
    // Shared with the mixer's thread.
    std::mutex mutex_;
    std::vector<std::int16_t> speech_; // at the mixer's rate, its channels interleaved
    std::size_t heard_ = 0;
    bool paused_ = false;
    unsigned said_ = 0; // counts the texts said, so that a late end of an earlier one is ignored
};
