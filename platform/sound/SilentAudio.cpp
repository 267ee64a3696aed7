/*
 * Hands out channel numbers and checks files on disk, playing nothing.
 */
#include "platform/sound/SilentAudio.h"

#include <QFileInfo>

int SilentAudio::addChannel(const QString&) {
    return channels_++;
}

bool SilentAudio::open(int, const QString& fileName) {
    return QFileInfo(fileName).isFile();
}
