#pragma once

#include "platform/RandomGenerator.h"
#include "platform/SdlAudio.h"
#include "platform/Services.h"

// The services of the real program: Qt dialogs, beep and event pump, the clock, the random
// generator and SDL2_mixer sound.
class QtServices final : public Services {
public:
    QtServices();

    int msgBox(QWidget& owner, const QString& text, const QString& title) override;
    QString inputBox(QWidget& owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void beep() override;
    void doEvents() override;
    void doEventsUntilShown(QWidget& window) override;
    double timer() override;
    void randomize(double seed) override;
    double rnd() override;
    AudioBackend& audio() override { return audio_; }
    void end() override;

private:
    SdlAudio audio_;
    RandomGenerator random_;
};
