/*
 * Steps through the sentences of a content by index, handing the voice one at a time; the voice's
 * callback moves on to the next. The state and the current index decide what each call does, and
 * listeners hear of the index through show().
 */
#include "supports/ReadAloud.h"

#include "platform/sound/Voice.h"

#include <algorithm>

ReadAloud::ReadAloud(Voice* voice, std::function<void(int)> reading)
    : voice_(voice), reading_(std::move(reading)) {}

bool ReadAloud::canSpeak() const {
    return voice_ && voice_->speaksJapanese();
}

void ReadAloud::setContent(const ReadingContent& content) {
    // Both the index and the sentence itself must match, so the comparison needs the old content
    // and comes before it is replaced.
    const bool same = sentence_ >= 0 && sentence_ < reading_content::sentenceCount(content) &&
                      reading_content::sentenceAt(content, sentence_) ==
                          reading_content::sentenceAt(content_, sentence_);
    content_ = content;
    if (!same)
        stop();
}

void ReadAloud::play(int from) {
    if (!canSpeak())
        return;
    const int count = reading_content::sentenceCount(content_);
    if (count == 0)
        return;
    if (from < 0 && state_ == State::Paused) {
        state_ = State::Reading;
        voice_->resume();
        return;
    }
    state_ = State::Reading;
    // With five sentences, 9 starts at index 4, and -1 without a pause starts at 0.
    show(std::clamp(from, 0, count - 1));
    sayCurrent();
}

void ReadAloud::pause() {
    if (state_ != State::Reading)
        return;
    state_ = State::Paused;
    voice_->pause();
}

void ReadAloud::stop() {
    if (state_ != State::Stopped && voice_)
        voice_->stop();
    state_ = State::Stopped;
    show(-1);
}

void ReadAloud::setSpeed(int step) {
    // Step 7 becomes 4, the last speed.
    speed_ = std::clamp(step, 0, int(speeds.size()) - 1);
    // The next sentence is said at the new speed.
}

void ReadAloud::sayCurrent() {
    const ReadingSentence& sentence = reading_content::sentenceAt(content_, sentence_);
    voice_->say(voice_->readsKanaOnly() ? sentence.kana : sentence.spoken,
                speeds.at(std::size_t(speed_)), [this] { finished(); });
}

void ReadAloud::finished() {
    // An end reported after stop() must not start another sentence.
    if (state_ == State::Stopped)
        return;
    if (sentence_ + 1 >= reading_content::sentenceCount(content_)) {
        state_ = State::Stopped;
        show(-1);
        return;
    }
    show(sentence_ + 1);
    sayCurrent();
}

void ReadAloud::show(int sentence) {
    // Keeps the listener from hearing the same index twice.
    if (sentence == sentence_)
        return;
    sentence_ = sentence;
    if (reading_)
        reading_(sentence_);
}
