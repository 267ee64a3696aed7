/*
 * Plays WAV cues on one mixer channel per slot and MIDI music on the mixer's single stream, with
 * slot indexes doubling as mixer channel numbers. open fills a slot: a cue is loaded on the spot,
 * while music goes to a thread running loadMusic. play starts music that has loaded, or leaves
 * playWanted set for that thread to act on. Methods ending in Locked expect the caller to hold the
 * mutex, which they do not take themselves.
 */
#include "platform/SdlAudio.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

SdlAudio::SdlAudio(QString soundFont) : soundFont_(std::move(soundFont)) {}

SdlAudio::~SdlAudio() {
    // Joined without holding the mutex, since a running loadMusic needs it to finish. Afterwards
    // no loader can touch the slots, and the music of an abandoned load has been freed by its own
    // thread.
    for (Loader& loader : loaders_)
        loader.thread.join();
    if (device_ != Device::Open)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Slot& s : slots_) {
        if (s.chunk)
            Mix_FreeChunk(s.chunk);
        if (s.music && s.music->music)
            Mix_FreeMusic(s.music->music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString SdlAudio::defaultSoundFont() {
    // The small General MIDI font loads in a fraction of a second; a large one installed as
    // the system default would delay every start of the music by seconds.
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

bool SdlAudio::ensureOpen() {
    if (device_ != Device::NotOpened)
        return device_ == Device::Open;
    // Set before the attempts, so each failing return leaves the device unavailable and later
    // calls do not try again.
    device_ = Device::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (!soundFont_.isEmpty())
        Mix_SetSoundFonts(QFileInfo(soundFont_).absoluteFilePath().toLocal8Bit().constData());
    // Channels added before the device opened get their mixer channels here; addChannel sees to
    // later ones.
    Mix_AllocateChannels(static_cast<int>(slots_.size()));
    device_ = Device::Open;
    return true;
}

SdlAudio::Slot* SdlAudio::slot(int channel) {
    if (channel < 0 || channel >= static_cast<int>(slots_.size()))
        return nullptr;
    // Points into the vector, so it holds only until addChannel next grows slots_.
    return &slots_[static_cast<std::size_t>(channel)];
}

int SdlAudio::addChannel(const QString& owner) {
    const std::lock_guard lock(mutex_);
    slots_.push_back({owner, {}, nullptr, nullptr});
    if (device_ == Device::Open)
        Mix_AllocateChannels(static_cast<int>(slots_.size()));
    return static_cast<int>(slots_.size()) - 1;
}

void SdlAudio::stop(int channel) {
    const std::lock_guard lock(mutex_);
    stopLocked(channel);
}

void SdlAudio::stopLocked(int channel) {
    Slot* s = slot(channel);
    if (!s || device_ != Device::Open)
        return;
    if (s->chunk)
        Mix_HaltChannel(channel);
    // A load still running then keeps its music without starting it.
    if (s->music)
        s->music->playWanted = false;
    // Stopping one channel leaves music started by another playing.
    if (musicOwner_ == channel) {
        Mix_HaltMusic();
        musicOwner_ = -1;
    }
}

void SdlAudio::close(int channel) {
    const std::lock_guard lock(mutex_);
    closeLocked(channel);
}

void SdlAudio::closeLocked(int channel) {
    Slot* s = slot(channel);
    if (!s || device_ != Device::Open)
        return;
    stopLocked(channel);
    if (s->chunk) {
        Mix_FreeChunk(s->chunk);
        s->chunk = nullptr;
    }
    if (s->music) {
        if (s->music->done) {
            if (s->music->music)
                Mix_FreeMusic(s->music->music);
        } else {
            // The loader is still at work on this music, so freeing it is left to that thread; its
            // own shared_ptr keeps the MusicLoad alive after the reset below.
            s->music->abandoned = true;
        }
        s->music.reset();
    }
    s->file.clear();
}

bool SdlAudio::open(int channel, const QString& fileName) {
    if (!slot(channel) || fileName.isEmpty() || !ensureOpen())
        return false;
    const std::lock_guard lock(mutex_);
    // The old file goes first, so a failed load leaves the channel empty.
    closeLocked(channel);
    Slot& s = *slot(channel);
    const QByteArray path = fileName.toLocal8Bit();
    if (fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        s.chunk = Mix_LoadWAV(path.constData());
        if (!s.chunk)
            return false;
    } else if (fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) &&
               QFileInfo(fileName).isReadable()) {
        // Loaders that have finished only have to return: join them before starting another.
        std::erase_if(loaders_, [](Loader& loader) {
            if (!loader.load->done)
                return false;
            // Cannot deadlock although the mutex is held: a loader sets done under it and does not
            // take it again.
            loader.thread.join();
            return true;
        });
        s.music = std::make_shared<MusicLoad>();
        s.music->channel = channel;
        // The result arrives later: a readable MIDI file that fails to load still makes open
        // return true, and play then starts nothing.
        loaders_.push_back({std::thread(&SdlAudio::loadMusic, this, s.music, path), s.music});
    } else {
        return false;
    }
    s.file = fileName;
    return true;
}

void SdlAudio::loadMusic(std::shared_ptr<MusicLoad> load, QByteArray path) {
    // Loaded before taking the mutex, so that other calls need not wait for it.
    Mix_Music* music = Mix_LoadMUS(path.constData());
    std::unique_lock lock(mutex_);
    load->done = true;
    if (load->abandoned) {
        lock.unlock();
        if (music)
            Mix_FreeMusic(music);
        return;
    }
    load->music = music;
    if (load->playWanted)
        startMusicLocked(*load);
}

void SdlAudio::startMusicLocked(MusicLoad& load) {
    // The mixer has one music stream: music started here ends music started elsewhere.
    if (load.music && Mix_PlayMusic(load.music, 0) == 0)
        musicOwner_ = load.channel;
    load.playWanted = false;
}

void SdlAudio::sound(int channel) {
    const std::lock_guard lock(mutex_);
    Slot* s = slot(channel);
    if (s && s->chunk)
        Mix_PlayChannel(channel, s->chunk, 0);
}

void SdlAudio::play(int channel) {
    const std::lock_guard lock(mutex_);
    Slot* s = slot(channel);
    if (!s || !s->music)
        return;
    s->music->playWanted = true;
    if (s->music->done)
        startMusicLocked(*s->music);
}

QString SdlAudio::soundingOn(const QString& owner) const {
    const std::lock_guard lock(mutex_);
    if (device_ != Device::Open)
        return {};
    for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
        const Slot& s = slots_[channel];
        if (s.owner != owner)
            continue;
        const int c = static_cast<int>(channel);
        const bool chunkPlays = s.chunk && Mix_Playing(c) && Mix_GetChunk(c) == s.chunk;
        // musicOwner_ stays set after a piece ends, so the mixer is asked too; a wanted piece
        // still loading counts as sounding.
        const bool musicPlays = s.music && ((musicOwner_ == c && Mix_PlayingMusic()) ||
                                            (s.music->playWanted && !s.music->done));
        if (chunkPlays || musicPlays)
            return s.file;
    }
    return {};
}
