/*
 * Forwards each channel's calls to a JavaScript object on the page, and stays silent when that
 * object is undefined. A channel is an index into a list of file names. Opening records a name
 * only once the page confirms it has the file, and both ways of starting a sound go through one
 * check of that name.
 */
#include "platform/sound/web/WebAudio.h"

#include <emscripten/val.h>

namespace {

// The page's audio bus, or undefined when the page has none.
emscripten::val bus() {
    return emscripten::val::global("EnkantanAudio");
}

bool isMusic(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive);
}

} // namespace

int WebAudio::addChannel(const QString&) {
    files_.emplace_back();
    return static_cast<int>(files_.size()) - 1;
}

bool WebAudio::valid(int channel) const {
    return channel >= 0 && channel < static_cast<int>(files_.size());
}

void WebAudio::stop(int channel) {
    if (valid(channel) && !bus().isUndefined())
        bus().call<void>("stop", channel);
}

void WebAudio::close(int channel) {
    stop(channel);
    if (valid(channel))
        files_[static_cast<std::size_t>(channel)].clear();
}

bool WebAudio::open(int channel, const QString& fileName) {
    // Closing comes first, so a file the page lacks leaves the channel silent and empty, not
    // holding its earlier sound.
    close(channel);
    if (!valid(channel) || bus().isUndefined() || !bus().call<bool>("has", fileName.toStdString()))
        return false;
    files_[static_cast<std::size_t>(channel)] = fileName;
    return true;
}

void WebAudio::start(int channel, bool music) {
    if (!valid(channel) || bus().isUndefined())
        return;
    const QString& file = files_[static_cast<std::size_t>(channel)];
    // A cue asked of a channel holding a .mid file does nothing.
    if (!file.isEmpty() && isMusic(file) == music)
        bus().call<void>("play", channel, file.toStdString());
}

void WebAudio::sound(int channel) {
    start(channel, false);
}

void WebAudio::play(int channel) {
    start(channel, true);
}

bool WebAudio::shutDown(std::chrono::milliseconds) {
    if (!bus().isUndefined())
        bus().call<void>("shutDown");
    return true;
}
