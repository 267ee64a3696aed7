/*
 * Runs the needle experiment on top of CountingExperiment, which asks for the count and clears the
 * drawing before it calls runTrials. Each pass shows a frame if one is due, drops and draws one
 * needle, then checks for Stop. The labels change only on the last needle before a frame or the
 * end.
 */
#include "experiments/BuffonNeedleScreen.h"

#include "experiments/BuffonFigure.h"
#include "experiments/BuffonTexts.h"
#include "platform/screens/Services.h"

namespace {

// The explanation and dialog are held by reference.
const CountingDesign needlesDesign{
    {120, 480, 5295, 5295}, 1.745, 1.745, 6000,  buffon::explanation,
    buffon::needlesDialog,  10,    20000, false, true,
};

} // namespace

BuffonNeedleScreen::BuffonNeedleScreen(Shell& shell)
    : CountingExperiment(shell, ScreenId::BuffonNeedle, needlesDesign) {
    drawing().setAccessibleDescription(buffon::drawingDescription);
}

void BuffonNeedleScreen::runTrials(const CountEntry& entry) {
    crossCount_ = 0;
    buffon::drawRulings(drawing());
    // The counter ends one past the count, at most 20001, which still fits its 16 bits.
    for (needleNumber_ = 1; needleNumber_ <= entry.count; ++needleNumber_) {
        showFrameBefore(needleNumber_);
        reseedFromClock();
        // Separate statements fix the order of the draws; as call arguments their order would be
        // unspecified.
        const double r1 = services().rnd();
        const double r2 = services().rnd();
        const double r3 = services().rnd();
        const double r4 = services().rnd();
        const buffon::Needle needle = buffon::needleFrom(r1, r2, r3, r4);
        const bool crossing = buffon::crosses(needle.y1, needle.y2);
        if (crossing)
            ++crossCount_;
        buffon::drawNeedle(drawing(), needle, crossing);
        // A needle dropped when Stop comes in stays drawn and counted, but the labels keep
        // the previous needle's figures.
        if (takeStopRequest())
            return;
        if (!lastBeforeShowing(needleNumber_, entry.count))
            continue;
        trialsLabel().setCaption(buffon::droppedCaption(needleNumber_, entry.value));
        hitsLabel().setCaption(buffon::crossingCaption(crossCount_));
        // With no crossing yet the division has no divisor, so the estimate stays blank.
        if (crossCount_ != 0)
            estimateLabel().setCaption(piCaption(buffon::piEstimate(needleNumber_, crossCount_)));
    }
}
