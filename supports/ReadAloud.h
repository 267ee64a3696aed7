#pragma once

#include "supports/ReadingContent.h"

#include <array>
#include <functional>

class Voice;

// ▶, ⏸ and ■ of the reading view: the view's text read aloud sentence by sentence, from the
// start or from a sentence the pupil chose, each sentence said as one short text and shown as
// the one being read while it is.
class ReadAloud {
public:
    enum class State { Stopped, Reading, Paused };

    // The speeds a pupil chooses from, times the voice's usual one.
    static constexpr std::array<double, 5> speeds{0.6, 0.8, 1.0, 1.3, 1.6};
    static constexpr int usualSpeed = 2;

    // `voice` may be nothing: then nothing is read. `reading` hears of the sentence being read
    // (its index in the content; -1 when none) whenever it changes.
    ReadAloud(Voice* voice, std::function<void(int)> reading);

    bool canSpeak() const;
    // The screen's text changed: reading goes on if the sentence being read is still there at
    // its place (more of a page printed), and stops otherwise.
    void setContent(const ReadingContent& content);
    // From sentence `from`; -1: where a pause left off, or from the start.
    void play(int from = -1);
    void pause();
    void stop();
    void setSpeed(int step); // an index of speeds
    int speed() const { return speed_; }

    State state() const { return state_; }
    int sentence() const { return sentence_; }

private:
    void sayCurrent();
    void finished();
    void show(int sentence);

    Voice* voice_;
    std::function<void(int)> reading_;
    ReadingContent content_;
    State state_ = State::Stopped;
    int sentence_ = -1;
    int speed_ = usualSpeed;
};
