#pragma once

#include "platform/numbers/RandomGenerator.h"
#include "platform/runtime/TimeOfDay.h"
#include "platform/screens/Services.h"
#include "platform/sound/AudioBackend.h"

#include <memory>

// The services of the real program: Qt dialogs, beep and event pump, the clock, the random
// generator and SDL2_mixer sound. Without sound there is no music, no cue and no beep, and no
// audio device is opened.
class QtServices final : public Services {
public:
    enum class Sound { On, Off };
    explicit QtServices(Sound sound = Sound::On);

    int msgBox(QWidget& owner, const QString& text, const QString& title) override;
    QString inputBox(QWidget& owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void beep() override;
    void doEvents() override;
    void doEventsUntilShown(QWidget& window) override;
    double timer() override;
    void randomize(double seed) override;
    double rnd() override;
    AudioBackend& audio() override { return *audio_; }
    void end() override;

private:
    Sound sound_;
    std::unique_ptr<AudioBackend> audio_;
    RandomGenerator random_;
    TimeOfDay clock_;
};
