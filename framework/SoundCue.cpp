#include "framework/SoundCue.h"

#include "platform/screens/Screen.h"

#include <QString>

namespace {

struct CueSteps {
    const char* file;
    bool stopFirst;       // the chimes stop the control first; the other two only close it
    const char* playVerb; // "Sound" plays a wave cue once, "Play" starts the music
};

CueSteps stepsOf(SoundCue cue) {
    switch (cue) {
    case SoundCue::Button:
        return {"pinpon.wav", true, "Sound"};
    case SoundCue::Exit:
        return {"endpinpon.wav", true, "Sound"};
    case SoundCue::Finish:
        return {"logoff.wav", false, "Sound"};
    case SoundCue::Music:
        return {"passport.mid", false, "Play"};
    }
    return {"pinpon.wav", true, "Sound"};
}

} // namespace

void playCue(Screen& screen, SoundCue cue) {
    const CueSteps steps = stepsOf(cue);
    MultimediaControl& control = screen.soundControl();
    if (steps.stopFirst)
        control.setCommand(QStringLiteral("Stop"));
    control.setCommand(QStringLiteral("Close"));
    control.setFileName(QString::fromLatin1(steps.file));
    control.setCommand(QStringLiteral("Open"));
    control.setCommand(QString::fromLatin1(steps.playVerb));
}
