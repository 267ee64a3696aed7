#include "platform/SdlAudio.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

SdlAudio::SdlAudio(QString soundFont) : soundFont_(std::move(soundFont)) {}

SdlAudio::~SdlAudio() {
    if (device_ != Device::Open)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Slot& s : slots_) {
        if (s.chunk)
            Mix_FreeChunk(s.chunk);
        if (s.music)
            Mix_FreeMusic(s.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString SdlAudio::defaultSoundFont() {
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

bool SdlAudio::ensureOpen() {
    if (device_ != Device::NotOpened)
        return device_ == Device::Open;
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
    Mix_AllocateChannels(static_cast<int>(slots_.size()));
    device_ = Device::Open;
    return true;
}

SdlAudio::Slot* SdlAudio::slot(int channel) {
    if (channel < 0 || channel >= static_cast<int>(slots_.size()))
        return nullptr;
    return &slots_[static_cast<std::size_t>(channel)];
}

int SdlAudio::addChannel(const QString&) {
    slots_.emplace_back();
    if (device_ == Device::Open)
        Mix_AllocateChannels(static_cast<int>(slots_.size()));
    return static_cast<int>(slots_.size()) - 1;
}

void SdlAudio::stop(int channel) {
    Slot* s = slot(channel);
    if (!s || device_ != Device::Open)
        return;
    if (s->chunk)
        Mix_HaltChannel(channel);
    if (musicOwner_ == channel) {
        Mix_HaltMusic();
        musicOwner_ = -1;
    }
}

void SdlAudio::close(int channel) {
    Slot* s = slot(channel);
    if (!s || device_ != Device::Open)
        return;
    stop(channel);
    if (s->chunk) {
        Mix_FreeChunk(s->chunk);
        s->chunk = nullptr;
    }
    if (s->music) {
        Mix_FreeMusic(s->music);
        s->music = nullptr;
    }
}

bool SdlAudio::open(int channel, const QString& fileName) {
    Slot* s = slot(channel);
    if (!s || fileName.isEmpty() || !ensureOpen())
        return false;
    close(channel);
    const QByteArray path = fileName.toLocal8Bit();
    if (fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        s->chunk = Mix_LoadWAV(path.constData());
    else if (fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive))
        s->music = Mix_LoadMUS(path.constData());
    return s->chunk || s->music;
}

void SdlAudio::sound(int channel) {
    Slot* s = slot(channel);
    if (s && s->chunk)
        Mix_PlayChannel(channel, s->chunk, 0);
}

void SdlAudio::play(int channel) {
    Slot* s = slot(channel);
    if (!s || !s->music)
        return;
    // The mixer has one music stream: music started here ends music started elsewhere.
    if (Mix_PlayMusic(s->music, 0) == 0)
        musicOwner_ = channel;
}
