/*
 * Maps command names, matched without regard to case, to calls on the audio backend, all for the
 * one channel taken at construction.
 */
#include "platform/sound/MultimediaControl.h"

#include "platform/sound/AudioBackend.h"

MultimediaControl::MultimediaControl(AudioBackend& backend, const QString& owner)
    : backend_(backend), channel_(backend.addChannel(owner)) {}

void MultimediaControl::setCommand(const QString& command) {
    const auto is = [&](const char* name) {
        return command.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // Open's result is dropped, so a file that can't be opened shows only as silence.
    if (is("Stop"))
        backend_.stop(channel_);
    else if (is("Close"))
        backend_.close(channel_);
    else if (is("Open"))
        backend_.open(channel_, fileName_);
    else if (is("Sound"))
        backend_.sound(channel_);
    else if (is("Play"))
        backend_.play(channel_);
}
