/*
 * Maps trials counted from 1 to frames counted from 0, and reports where a new frame begins.
 */
#include "experiments/TrialFrames.h"

#include <algorithm>

// Raising trials to at least 1 keeps frameOf() from dividing by zero.
TrialFrames::TrialFrames(long long trials, int frames)
    : trials_(std::max(1LL, trials)), frames_(std::clamp<long long>(trials, 1, frames)) {}

// Whole-number division groups the trials: for 1000 trials in 300 frames, trial 4 gives 900 / 1000
// = 0 and trial 5 gives 1200 / 1000 = 1, so trial 5 starts a frame.
long long TrialFrames::frameOf(long long trial) const {
    return (trial - 1) * frames_ / trials_;
}

bool TrialFrames::startsFrame(long long trial) const {
    return trial <= 1 || frameOf(trial) != frameOf(trial - 1);
}
