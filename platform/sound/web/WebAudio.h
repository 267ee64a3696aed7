#pragma once

#include "platform/sound/AudioBackend.h"

#include <QString>

#include <vector>

// The sound system of a browser page: each control's cue or music played by the page's Web
// Audio bus (web/enkantan-audio.js), which has the chimes and the music rendered from the
// MIDI file at build time. The page decides when sound may start (after the user's first
// gesture); before that, and on any failure, everything is silence.
class WebAudio final : public AudioBackend {
public:
    int addChannel(const QString& owner) override;
    void stop(int channel) override;
    void close(int channel) override;
    bool open(int channel, const QString& fileName) override;
    void sound(int channel) override;
    void play(int channel) override;
    bool shutDown(std::chrono::milliseconds patience) override;

private:
    bool valid(int channel) const;
    void start(int channel, bool music);

    std::vector<QString> files_; // the open file of each channel
};
