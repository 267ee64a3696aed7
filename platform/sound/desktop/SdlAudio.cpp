#include "platform/sound/desktop/SdlAudio.h"

#include "platform/sound/desktop/FluidSynthLog.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Closes the device opened by ensureOpen and the mixer with it.
void closeDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

SdlAudio::SdlAudio(QString soundFont) : soundFont_(std::move(soundFont)) {}

SdlAudio::~SdlAudio() {
    shutDown();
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
    device_ = Device::Closed;
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads; the
    // program handles its signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_MID);
    // The mixer fills 2048 frames (46 ms) at a time: a cue starts at most that late, which no
    // one hears against a click, and the mixing thread wakes half as often as with 1024, so it
    // takes less from a run being drawn and leaves more slack before a busy old laptop
    // crackles.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before the loader exists, so that it reads them only after this.
    sayEachFluidSynthComplaintOnce();
    if (!soundFont_.isEmpty())
        Mix_SetSoundFonts(QFileInfo(soundFont_).absoluteFilePath().toLocal8Bit().constData());
    {
        const std::lock_guard lock(mutex_);
        Mix_AllocateChannels(static_cast<int>(slots_.size()));
    }
    // An SDL thread rather than a std::thread: SDL frees its per-thread error buffer when
    // its own threads end.
    loader_ = SDL_CreateThread(&SdlAudio::runLoader, "sound loader", this);
    if (!loader_) {
        closeDevice();
        return false;
    }
    device_ = Device::Open;
    return true;
}

bool SdlAudio::shutDown(std::chrono::milliseconds patience) {
    if (device_ != Device::Open)
        return true;
    std::unique_lock lock(mutex_);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    musicOwner_ = -1;
    for (Slot& s : slots_)
        s.startWhenLoaded = false;
    quitting_ = true;
    toLoad_.clear();
    loaderWake_.notify_all();
    const auto idle = [this] { return !loading_; };
    if (patience == std::chrono::milliseconds::max())
        loaderIdle_.wait(lock, idle);
    else if (!loaderIdle_.wait_for(lock, patience, idle))
        return false;
    lock.unlock();
    SDL_WaitThread(loader_, nullptr);
    loader_ = nullptr;
    device_ = Device::Closed;
    for (auto& [path, sound] : sounds_) {
        if (sound->chunk)
            Mix_FreeChunk(sound->chunk);
        if (sound->music)
            Mix_FreeMusic(sound->music);
    }
    sounds_.clear();
    for (Slot& s : slots_)
        s.sound = nullptr;
    closeDevice();
    return true;
}

int SdlAudio::runLoader(void* self) {
    static_cast<SdlAudio*>(self)->loadInTurn();
    return 0;
}

void SdlAudio::loadInTurn() {
    std::unique_lock lock(mutex_);
    for (;;) {
        loaderWake_.wait(lock, [this] { return quitting_ || !toLoad_.empty(); });
        if (quitting_)
            return;
        Sound& sound = *toLoad_.front();
        toLoad_.pop_front();
        loading_ = true;
        lock.unlock();
        // The path and kind of a sound never change once it is queued.
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        if (sound.isMusic)
            music = Mix_LoadMUS(sound.path.constData());
        else
            chunk = Mix_LoadWAV(sound.path.constData());
        lock.lock();
        loading_ = false;
        sound.chunk = chunk;
        sound.music = music;
        sound.state = chunk || music ? Sound::State::Loaded : Sound::State::Failed;
        // Start what was asked for meanwhile and is still wanted; stopping or closing a
        // control has already withdrawn its wish.
        for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
            Slot& s = slots_[channel];
            if (s.sound == &sound && s.startWhenLoaded) {
                s.startWhenLoaded = false;
                startLocked(static_cast<int>(channel));
            }
        }
        loaderIdle_.notify_all();
    }
}

SdlAudio::Slot* SdlAudio::slot(int channel) {
    if (channel < 0 || channel >= static_cast<int>(slots_.size()))
        return nullptr;
    return &slots_[static_cast<std::size_t>(channel)];
}

int SdlAudio::addChannel(const QString& owner) {
    const std::lock_guard lock(mutex_);
    slots_.push_back({owner, {}, nullptr, false});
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
    s->startWhenLoaded = false;
    Mix_HaltChannel(channel); // the control's own channel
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
    // The sound itself stays loaded for the next control that opens its file.
    s->sound = nullptr;
    s->file.clear();
}

bool SdlAudio::open(int channel, const QString& fileName) {
    if (!slot(channel) || fileName.isEmpty() || !ensureOpen())
        return false;
    const std::lock_guard lock(mutex_);
    closeLocked(channel);
    const bool isWave = fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    const bool isMusic = fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive);
    const QFileInfo file(fileName);
    if (!(isWave || isMusic) || !file.isFile() || !file.isReadable())
        return false;
    std::unique_ptr<Sound>& sound = sounds_[file.absoluteFilePath()];
    if (!sound) {
        sound = std::make_unique<Sound>();
        sound->path = file.absoluteFilePath().toLocal8Bit();
        sound->isMusic = isMusic;
        toLoad_.push_back(sound.get());
        loaderWake_.notify_one();
    }
    if (sound->state == Sound::State::Failed)
        return false;
    Slot& s = *slot(channel);
    s.sound = sound.get();
    s.file = fileName;
    return true;
}

void SdlAudio::startLocked(int channel) {
    const Slot& s = *slot(channel);
    if (s.sound->chunk) {
        Mix_PlayChannel(channel, s.sound->chunk, 0);
    } else if (s.sound->music) {
        // The mixer has one music stream: music started here ends music started elsewhere.
        if (Mix_PlayMusic(s.sound->music, 0) == 0)
            musicOwner_ = channel;
    }
}

void SdlAudio::sound(int channel) {
    const std::lock_guard lock(mutex_);
    Slot* s = slot(channel);
    if (!s || !s->sound || s->sound->isMusic)
        return;
    if (s->sound->state == Sound::State::Loading)
        s->startWhenLoaded = true;
    else
        startLocked(channel);
}

void SdlAudio::play(int channel) {
    const std::lock_guard lock(mutex_);
    Slot* s = slot(channel);
    if (!s || !s->sound || !s->sound->isMusic)
        return;
    if (s->sound->state == Sound::State::Loading)
        s->startWhenLoaded = true;
    else
        startLocked(channel);
}

QString SdlAudio::soundingOn(const QString& owner) const {
    const std::lock_guard lock(mutex_);
    if (device_ != Device::Open)
        return {};
    for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
        const Slot& s = slots_[channel];
        if (s.owner != owner || !s.sound)
            continue;
        const int c = static_cast<int>(channel);
        const bool chunkPlays =
            s.sound->chunk && Mix_Playing(c) && Mix_GetChunk(c) == s.sound->chunk;
        const bool musicPlays = s.sound->music && musicOwner_ == c && Mix_PlayingMusic();
        if (chunkPlays || musicPlays || s.startWhenLoaded)
            return s.file;
    }
    return {};
}
