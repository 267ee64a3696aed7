#pragma once

#include <QString>

class AudioBackend;

// The invisible sound control that every screen carries. Assigning a command name runs that
// command at once on this control; a failing command is silence, never an error.
class MultimediaControl {
public:
    MultimediaControl(AudioBackend& backend, const QString& owner);

    void setFileName(const QString& fileName) { fileName_ = fileName; }
    QString fileName() const { return fileName_; }

    // "Stop", "Close", "Open", "Sound" or "Play"; other names are ignored.
    void setCommand(const QString& command);

private:
    AudioBackend& backend_;
    int channel_;
    QString fileName_;
};
