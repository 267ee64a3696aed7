/*
 * Synthesises a text into memory with espeak-ng, then blends it over the program's other sound in
 * SDL_mixer's post-mix callback. say() synthesises, resamples and stores the speech on the calling
 * thread; mix() consumes it on the mixer's thread, a buffer at a time, and the mutex guards what
 * both touch. The counter said_ ties the notice that a text has ended to that text, so a notice
 * overtaken by another say() or a stop() does nothing.
 */
#include "platform/sound/desktop/EspeakVoice.h"

#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

namespace {

// The library is set up once for the program, for synthesis into memory.
int espeakRate() {
    // A failed set-up is kept as 0 too, so it is not tried again.
    static const int rate = [] {
        const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (sampleRate <= 0 || espeak_SetVoiceByName("ja") != EE_OK)
            return 0;
        return sampleRate;
    }();
    return rate;
}

// Runs inside espeak_Synth, perhaps several times per text, so it appends; user_data is the vector
// that synthesise() passed in.
int collect(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0) {
        auto* into = static_cast<std::vector<std::int16_t>*>(events->user_data);
        into->insert(into->end(), samples, samples + count);
    }
    return 0; // go on
}

// The voice's usual speed, in words a minute, and the range the library takes.
constexpr int usualWords = 175;
constexpr int fewestWords = 80;
constexpr int mostWords = 450;

} // namespace

EspeakVoice::EspeakVoice() = default;

EspeakVoice::~EspeakVoice() {
    if (!mixerOpen_)
        return;
    // Once this returns the mixer's thread no longer calls in.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int EspeakVoice::synthesisRate() {
    return espeakRate();
}

bool EspeakVoice::speaksJapanese() const {
    return espeakRate() > 0;
}

std::vector<std::int16_t> EspeakVoice::synthesise(const QString& text, double rate) {
    std::vector<std::int16_t> samples;
    if (espeakRate() <= 0 || text.trimmed().isEmpty())
        return samples;
    espeak_SetSynthCallback(&collect);
    // Rate 1.5 gives 263 words a minute; rate 3 would give 525 and is held at 450.
    espeak_SetParameter(espeakRATE,
                        std::clamp(int(std::lround(usualWords * rate)), fewestWords, mostWords), 0);
    const QByteArray utf8 = text.toUtf8();
    // The size counts the terminating zero byte as well.
    espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &samples);
    espeak_Synchronize();
    return samples;
}

bool EspeakVoice::openMixer() {
    if (mixerOpen_)
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The sound system's own settings: when it is open already, this shares its device.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // mix() treats the stream as 16-bit samples, so a device open in another format is refused.
    if (!Mix_QuerySpec(&mixerRate_, &format, &mixerChannels_) || format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_SetPostMix(&EspeakVoice::mixIn, this);
    mixerOpen_ = true;
    return true;
}

void EspeakVoice::say(const QString& text, double rate, std::function<void()> done) {
    const std::vector<std::int16_t> voice = synthesise(text, rate);
    if (voice.empty() || !openMixer()) {
        stop();
        if (done) // nothing to hear: at its end at once
            QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
        return;
    }
    // To the mixer's rate and channels, each sample between the voice's nearest two.
    const double step = double(espeakRate()) / mixerRate_;
    // With a voice at 22050 and a mixer at 44100 the step is 0.5, so frames double and frame 3
    // falls halfway between samples 1 and 2.
    const auto frames = std::size_t(double(voice.size()) / step);
    std::vector<std::int16_t> heard;
    heard.reserve(frames * std::size_t(mixerChannels_));
    for (std::size_t f = 0; f < frames; ++f) {
        const double at = double(f) * step;
        const auto i = std::size_t(at);
        const double part = at - double(i);
        // The last sample has no successor and is blended with itself.
        const double next = i + 1 < voice.size() ? voice[i + 1] : voice[i];
        const auto sample = std::int16_t(std::lround(voice[i] * (1 - part) + next * part));
        heard.insert(heard.end(), std::size_t(mixerChannels_), sample);
    }
    // Locked only now, so the mixer's thread never waits for synthesis or resampling.
    const std::lock_guard lock(mutex_);
    speech_ = std::move(heard);
    heard_ = 0;
    paused_ = false;
    ++said_;
    done_ = std::move(done);
}

void EspeakVoice::pause() {
    const std::lock_guard lock(mutex_);
    paused_ = true;
}

void EspeakVoice::resume() {
    const std::lock_guard lock(mutex_);
    paused_ = false;
}

void EspeakVoice::stop() {
    const std::lock_guard lock(mutex_);
    speech_.clear();
    heard_ = 0;
    paused_ = false;
    ++said_;
    done_ = nullptr;
}

void EspeakVoice::mixIn(void* self, std::uint8_t* stream, int length) {
    static_cast<EspeakVoice*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         length / int(sizeof(std::int16_t)));
}

void EspeakVoice::mix(std::int16_t* stream, int samples) {
    const std::lock_guard lock(mutex_);
    // Paused or finished speech leaves the stream untouched, so the music returns to full volume.
    if (paused_ || heard_ >= speech_.size())
        return;
    const std::size_t count = std::min(std::size_t(samples), speech_.size() - heard_);
    for (int i = 0; i < samples; ++i) {
        // A music sample of 10000 becomes 3515 before the voice is added; the sum can pass 16
        // bits, hence the clamp below.
        int mixed = stream[i] * underVoice / 256;
        if (std::size_t(i) < count)
            mixed += speech_[heard_ + std::size_t(i)];
        stream[i] = std::int16_t(std::clamp(mixed, -32768, 32767));
    }
    heard_ += count;
    if (heard_ < speech_.size())
        return;
    // Heard to its end: its `done` runs on the program's thread, unless another text or a stop
    // came first.
    const unsigned said = said_;
    QMetaObject::invokeMethod(
        this,
        [this, said] {
            std::function<void()> done;
            {
                const std::lock_guard relock(mutex_);
                if (said != said_)
                    return;
                done = std::move(done_);
                done_ = nullptr;
            }
            // Called with the mutex released, because done may call say() or stop(), which lock it
            // again.
            if (done)
                done();
        },
        Qt::QueuedConnection);
}
