#pragma once

#include "platform/sound/AudioBackend.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Records what the sound controls were told to do, per owning screen. Files open unless
// they are named missing.
class FakeAudio final : public AudioBackend {
public:
    struct Command {
        QString owner;
        QString verb; // Stop, Close, Open, Sound, Play
        QString file; // for Open
        bool operator==(const Command&) const = default;
    };

    int addChannel(const QString& owner) override;
    void stop(int channel) override;
    void close(int channel) override;
    bool open(int channel, const QString& fileName) override;
    void sound(int channel) override;
    void play(int channel) override;

    const std::vector<Command>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    // The file each screen's control is sounding, if any ("" when stopped or closed).
    QString soundingOn(const QString& owner) const;

    QSet<QString> missingFiles;
    // Called for every sound that starts: owner, file.
    std::function<void(const QString&, const QString&)> onStart;

private:
    struct Channel {
        QString owner;
        QString openFile;
        QString sounding;
    };
    std::vector<Channel> channels_;
    std::vector<Command> commands_;
};
