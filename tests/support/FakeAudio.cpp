/*
 * Stands in for sound hardware by keeping, per channel, the open file and the file now sounding,
 * and by logging each command. A channel number is an index into channels_, so addChannel must
 * come first, and a file must be open before sound or play can start it. Commands are logged
 * before their outcome is known, so failed ones appear too.
 */
#include "support/FakeAudio.h"

int FakeAudio::addChannel(const QString& owner) {
    channels_.push_back({owner, {}, {}});
    return static_cast<int>(channels_.size()) - 1;
}

void FakeAudio::stop(int channel) {
    Channel& c = channels_.at(static_cast<std::size_t>(channel));
    commands_.push_back({c.owner, QStringLiteral("Stop"), {}});
    c.sounding.clear();
}

void FakeAudio::close(int channel) {
    Channel& c = channels_.at(static_cast<std::size_t>(channel));
    commands_.push_back({c.owner, QStringLiteral("Close"), {}});
    c.sounding.clear();
    c.openFile.clear();
}

bool FakeAudio::open(int channel, const QString& fileName) {
    Channel& c = channels_.at(static_cast<std::size_t>(channel));
    commands_.push_back({c.owner, QStringLiteral("Open"), fileName});
    // A missing file also drops the one opened before, so a later sound or play starts nothing;
    // sounding is left as it was.
    c.openFile = missingFiles.contains(fileName) ? QString() : fileName;
    return !c.openFile.isEmpty();
}

void FakeAudio::sound(int channel) {
    Channel& c = channels_.at(static_cast<std::size_t>(channel));
    commands_.push_back({c.owner, QStringLiteral("Sound"), {}});
    if (c.openFile.endsWith(QLatin1String(".wav"))) {
        c.sounding = c.openFile;
        if (onStart)
            onStart(c.owner, c.openFile);
    }
}

void FakeAudio::play(int channel) {
    Channel& c = channels_.at(static_cast<std::size_t>(channel));
    commands_.push_back({c.owner, QStringLiteral("Play"), {}});
    if (c.openFile.endsWith(QLatin1String(".mid"))) {
        // There is one music stream: music started here ends music elsewhere.
        for (Channel& other : channels_)
            if (other.sounding.endsWith(QLatin1String(".mid")))
                other.sounding.clear();
        c.sounding = c.openFile;
        if (onStart)
            onStart(c.owner, c.openFile);
    }
}

QString FakeAudio::soundingOn(const QString& owner) const {
    // The first channel with this owner decides, even when it is silent.
    for (const Channel& c : channels_)
        if (c.owner == owner)
            return c.sounding;
    return {};
}
