#pragma once

#include "platform/AudioBackend.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The sound system on SDL2_mixer: cues as WAV chunks, one mixer channel per control; music
// as MIDI through FluidSynth with a General MIDI sound font. The device opens on the first
// file opened; when it cannot be opened, every later call is silence.
//
// Opening a MIDI file makes FluidSynth load the whole sound font, which takes a noticeable
// moment; it happens on a loader thread so that a screen never waits for its music, which
// starts as soon as it is loaded.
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

    // The file the named screen's control is sounding now, or is about to sound as soon as
    // its music has loaded ("" when it is silent).
    QString soundingOn(const QString& owner) const;

private:
    struct MusicLoad {
        int channel = -1;
        Mix_Music* music = nullptr;
        bool done = false;
        bool abandoned = false; // closed before the load finished: the loader frees it
        bool playWanted = false;
    };
    struct Slot {
        QString owner;
        QString file;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<MusicLoad> music;
    };
    enum class Device { NotOpened, Open, Unavailable };

    bool ensureOpen();
    Slot* slot(int channel);
    void stopLocked(int channel);
    void closeLocked(int channel);
    void startMusicLocked(MusicLoad& load);
    void loadMusic(std::shared_ptr<MusicLoad> load, QByteArray path);

    QString soundFont_;
    Device device_ = Device::NotOpened;
    mutable std::mutex mutex_; // guards the slots' music and musicOwner_ against the loaders
    std::vector<Slot> slots_;
    int musicOwner_ = -1; // the channel whose music the mixer plays; there is one music stream
    struct Loader {
        std::thread thread;
        std::shared_ptr<MusicLoad> load;
    };
    std::vector<Loader> loaders_;
};
