#pragma once

#include "platform/sound/AudioBackend.h"

// The sound system when the program is started without sound: every control works as usual
// (channels, files opened by name) but nothing is played and no audio device is opened.
class SilentAudio final : public AudioBackend {
public:
    int addChannel(const QString& owner) override;
    void stop(int) override {}
    void close(int) override {}
    // Whether the file is there to be opened, as the sounding back end would answer.
    bool open(int channel, const QString& fileName) override;
    void sound(int) override {}
    void play(int) override {}

private:
    int channels_ = 0;
};
