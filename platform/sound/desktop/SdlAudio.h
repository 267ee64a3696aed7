#pragma once

#include "platform/sound/AudioBackend.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_Thread;

// The sound system on SDL2_mixer: cues as WAV chunks, one mixer channel per control; music
// as MIDI through FluidSynth with a General MIDI sound font. The device opens on the first
// file opened; when it cannot be opened, every later call is silence.
//
// Opening a MIDI file makes FluidSynth load the whole sound font, which takes a noticeable
// moment, so files load on a loader thread and a screen never waits for its sound: a cue or
// music asked for while its file loads starts as soon as it has loaded, if it is still
// wanted then. Neither SDL2_mixer nor FluidSynth can load two files at once, so there is
// one loader for the whole program, taking the files in turn. Each file is loaded once and
// shared by every control that opens it; a file that fails to load is not tried again.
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
    // it has loaded ("" when it is silent).
    QString soundingOn(const QString& owner) const;

    // Silences everything at once and closes the device; every later call is silence. A file
    // still loading is waited for at most `patience`: past that the device is left open and
    // the loader running, and the caller must end the process. Returns whether it closed.
    bool shutDown(std::chrono::milliseconds patience = std::chrono::milliseconds::max()) override;

private:
    // One sound file, loaded once and shared by the controls that open it.
    struct Sound {
        enum class State { Loading, Loaded, Failed };
        QByteArray path;
        bool isMusic = false;
        State state = State::Loading;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    struct Slot {
        QString owner;
        QString file;
        Sound* sound = nullptr;
        bool startWhenLoaded = false; // asked to sound while its file was still loading
    };
    enum class Device { NotOpened, Open, Closed };

    bool ensureOpen();
    Slot* slot(int channel);
    void stopLocked(int channel);
    void closeLocked(int channel);
    void startLocked(int channel);
    static int runLoader(void* self);
    void loadInTurn();

    QString soundFont_;
    Device device_ = Device::NotOpened; // changed by the main thread only
    // Guards everything below against the loader thread, and keeps the mixer calls of the
    // main thread and of the loader's starts from overlapping.
    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    int musicOwner_ = -1; // the channel whose music the mixer plays; there is one music stream
    std::map<QString, std::unique_ptr<Sound>> sounds_; // by absolute path
    std::deque<Sound*> toLoad_;
    bool loading_ = false;  // the loader is loading a file now
    bool quitting_ = false; // the loader takes no more files
    std::condition_variable loaderWake_;
    std::condition_variable loaderIdle_;
    SDL_Thread* loader_ = nullptr;
};
