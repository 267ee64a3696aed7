/*
 * Estimates π by dropping random needles on ruled lines and counting the crossings, all within one
 * click handler. The experiment button stays locked until the explanation has been opened. A run
 * reads a count, clears the drawing, rules the lines and then, for each needle, takes four random
 * numbers, tests for a crossing, draws the needle and updates the labels. Stop is polled between
 * drawing and labelling, and both a stopped and a completed run end in endRun().
 */
#include "experiments/Form20.h"

#include "experiments/BuffonFigure.h"
#include "experiments/BuffonTexts.h"
#include "experiments/CountEntry.h"
#include "platform/QBColor.h"
#include "platform/Services.h"

namespace {

constexpr double fewestNeedles = 10;
constexpr double mostNeedles = 20000;

} // namespace

Form20::Form20(Shell& shell) : ExperimentScreen(shell, ScreenId::Form20, false) {
    explanationButton_ =
        addToolbarButton(QStringLiteral("Command5"), QStringLiteral("解説"), 3720, false);
    explanationButton_->onClick([this] { Command5Click(); });
    experimentButton_ =
        addToolbarButton(QStringLiteral("Command2"), QStringLiteral("実験"), 4560, true, 975);
    experimentButton_->onClick([this] { Command2Click(); });
    addToolbarRule(5520);
    setRunButtons({experimentButton_});

    addDrawing({120, 480, 5295, 5295}, 1.745, 1.745);
    label1_ = addResultLabel(QStringLiteral("Label1"), {360, 6000, 4815, 375}, Qt::black, true);
    label2_ = addResultLabel(QStringLiteral("Label2"), {360, 6480, 4815, 375}, Qt::black, true);
    label3_ = addResultLabel(QStringLiteral("Label3"), {360, 6960, 4815, 375}, bgrColor(0x000000FF),
                             true);
    label4_ = addResultLabel(QStringLiteral("Label4"), {360, 7440, 4815, 375}, bgrColor(0x00FF0000),
                             false);
}

void Form20::activate() {
    for (Label* label : {label1_, label2_, label3_, label4_})
        label->setCaption(QString());
    // Restores the starting state on entry: Command5Click() is what unlocks the experiment button
    // again.
    experimentButton_->setEnabled(false);
    stopButton()->setEnabled(false);
    explanationButton_->setEnabled(true);
}

void Form20::Command5Click() {
    experimentButton_->setEnabled(true);
    explanationButton_->setEnabled(false);
    showExplanation(buffon::explanation);
}

void Form20::Command2Click() {
    setRunning(true);
    for (Label* label : {label1_, label2_, label3_})
        label->setCaption(QString());
    playCue(*this, SoundCue::Button);
    const std::optional<CountEntry> entry =
        readCount(askEntry(buffon::needlesDialog), fewestNeedles, mostNeedles);
    // A refused entry returns before cls(), so the earlier picture stays although its three
    // figures are already blank.
    if (!entry) {
        setRunning(false);
        return;
    }
    drawing().cls();
    showRunning(*label4_);
    crossCount_ = 0;
    // The lines are ruled once, before the loop, so every needle lies on top of them.
    buffon::drawRulings(drawing());
    // The largest entry, 20000, leaves the counter at 20001, still within 16 bits.
    for (needleNumber_ = 1; needleNumber_ <= entry->count; ++needleNumber_) {
        reseedFromClock();
        // Each needle uses up four random numbers in this order; changing the order or number of
        // draws gives different needles from the same sequence.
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
        if (stopRequested())
            break;
        label1_->setCaption(buffon::droppedCaption(needleNumber_, entry->value));
        label2_->setCaption(buffon::crossingCaption(crossCount_));
        // The estimate divides by the crossings, so label3_ stays blank until the first one; from
        // then on it changes with each labelled needle, crossing or not.
        if (crossCount_ != 0)
            label3_->setCaption(piCaption(buffon::piEstimate(needleNumber_, crossCount_)));
    }
    label4_->setCaption(QString());
    endRun();
}
