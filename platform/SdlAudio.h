#pragma once

#include "platform/AudioBackend.h"

#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The sound system on SDL2_mixer: cues as WAV chunks, one mixer channel per control; music
// as MIDI through FluidSynth with a General MIDI sound font. The device opens on the first
// file opened; when it cannot be opened, every later call is silence.
class SdlAudio final : public AudioBackend {
public:
    explicit SdlAudio(QString soundFont = defaultSoundFont());
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    static QString defaultSoundFont();

    int addChannel(const QString& owner) override;
    void stop(int channel) override;
    void close(int channel) override;
    bool open(int channel, const QString& fileName) override;
    void sound(int channel) override;
    void play(int channel) override;

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    enum class Device { NotOpened, Open, Unavailable };

    bool ensureOpen();
    Slot* slot(int channel);

    QString soundFont_;
    Device device_ = Device::NotOpened;
    std::vector<Slot> slots_;
    int musicOwner_ = -1; // the channel whose music the mixer plays; there is one music stream
};
