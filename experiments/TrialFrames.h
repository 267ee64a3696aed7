#pragma once

// How a run of trials (points, needles) is spread over display frames so that a class can
// watch it: at most `frames` frames, each showing the next ⌈trials/frames⌉ trials or one
// fewer, so that a short run shows one trial a frame and a long one lasts the same few
// seconds however many trials it has.
class TrialFrames {
public:
    static constexpr int watchableFrames = 300; // five seconds at 60 frames a second

    explicit TrialFrames(long long trials, int frames = watchableFrames);

    // Whether trial `trial` (counting from 1) is the first one of its frame.
    bool startsFrame(long long trial) const;
    // The number of frames the run takes.
    long long frames() const { return frames_; }

private:
    long long frameOf(long long trial) const;

    long long trials_;
    long long frames_;
};
