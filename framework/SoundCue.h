#pragma once

class Screen;

// The four sounds of the program. Each plays through the sound control of the screen on
// which its event happens, and replaces whatever that control was playing.
enum class SoundCue {
    Button, // a button press: "pinpon.wav"
    Exit,   // the request to end the program: "endpinpon.wav"
    Finish, // a calculation finished: "logoff.wav"
    Music,  // the background music: "passport.mid"
};

void playCue(Screen& screen, SoundCue cue);
