#pragma once

#include <QString>

#include <chrono>

// What a multimedia control needs from the sound system. Each control gets a channel of its
// own, so a cue on one screen never touches another screen's sound. Every call is silent on
// failure: nothing is raised and nothing is reported.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A new, independent channel for the control of the named screen.
    virtual int addChannel(const QString& owner) = 0;

    virtual void stop(int channel) = 0;  // stops what the channel plays
    virtual void close(int channel) = 0; // stops and forgets the channel's open file
    // Opens a .wav file as a cue or a .mid file as music, by name relative to the
    // working directory. Returns whether the file could be opened.
    virtual bool open(int channel, const QString& fileName) = 0;
    virtual void sound(int channel) = 0; // plays the open cue once
    virtual void play(int channel) = 0;  // starts the open music once from its beginning

    // Silences everything at once and closes the device, as the program ends; every later
    // call is silence. Work in progress is waited for at most `patience`. Returns whether
    // the device was closed (a back end without one has nothing to close).
    virtual bool shutDown(std::chrono::milliseconds /*patience*/) { return true; }
};
