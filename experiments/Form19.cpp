/*
 * Estimates π from random points, placed one at a time inside a single click handler. Entering the
 * screen locks the experiment button until the explanation has been opened. A run then reads a
 * count, clears the drawing and, for each point, redraws the frame, polls for Stop, draws two
 * random numbers, tests the point and rewrites three labels. A refused entry leaves through
 * setRunning(false), a started run through endRun().
 */
#include "experiments/Form19.h"

#include "experiments/CountEntry.h"
#include "experiments/MonteCarloFigure.h"
#include "experiments/MonteCarloTexts.h"
#include "platform/QBColor.h"
#include "platform/Services.h"

namespace {

constexpr double fewestPoints = 10;
constexpr double mostPoints = 10000;

} // namespace

Form19::Form19(Shell& shell) : ExperimentScreen(shell, ScreenId::Form19, false) {
    explanationButton_ =
        addToolbarButton(QStringLiteral("Command5"), QStringLiteral("解説"), 3720, false);
    explanationButton_->onClick([this] { Command5Click(); });
    experimentButton_ =
        addToolbarButton(QStringLiteral("Command2"), QStringLiteral("実験"), 4560, true, 975);
    experimentButton_->onClick([this] { Command2Click(); });
    addToolbarRule(5520);
    setRunButtons({experimentButton_});

    addDrawing({120, 480, 5295, 4935}, 1.745, 1.625);
    label1_ = addResultLabel(QStringLiteral("Label1"), {360, 5760, 4815, 375}, Qt::black, true);
    label2_ = addResultLabel(QStringLiteral("Label2"), {360, 6240, 4815, 375}, Qt::black, true);
    label3_ = addResultLabel(QStringLiteral("Label3"), {360, 6720, 4815, 375}, bgrColor(0x000000FF),
                             true);
    label4_ = addResultLabel(QStringLiteral("Label4"), {360, 7200, 4815, 375}, bgrColor(0x00FF0000),
                             false);
}

void Form19::activate() {
    clearCounts();
    experimentButton_->setEnabled(false);
    stopButton()->setEnabled(false);
    explanationButton_->setEnabled(true);
}

// Leaves label4_ alone, since that one carries the running hint and not a figure of the run.
void Form19::clearCounts() {
    label1_->setCaption(QString());
    label2_->setCaption(QString());
    label3_->setCaption(QString());
}

void Form19::Command5Click() {
    experimentButton_->setEnabled(true);
    explanationButton_->setEnabled(false);
    showExplanation(montecarlo::explanation);
}

void Form19::Command2Click() {
    setRunning(true);
    clearCounts();
    playCue(*this, SoundCue::Button);
    const std::optional<CountEntry> entry =
        readCount(askEntry(montecarlo::pointsDialog), fewestPoints, mostPoints);
    if (!entry) {
        setRunning(false);
        return;
    }
    drawing().cls();
    showRunning(*label4_);
    insideCount_ = 0;
    // An entry at the limit of 10000 leaves the counter at 10001, which its 16 bits still hold.
    for (pointNumber_ = 1; pointNumber_ <= entry->count; ++pointNumber_) {
        // The outline goes over the points placed so far.
        montecarlo::drawFrame(drawing());
        // Stop is polled before the point is drawn or counted, so picture and labels agree: a
        // request seen at pointNumber_ 58 leaves 57 points on both.
        if (stopRequested()) {
            label4_->setCaption(QString());
            break;
        }
        reseedFromClock();
        // Named locals fix the order of the two draws; as arguments of one call their order would
        // be unspecified.
        const double r1 = services().rnd();
        const double r2 = services().rnd();
        const montecarlo::GridPoint point = montecarlo::pointFrom(r1, r2);
        const bool inside = montecarlo::insideCircle(point);
        if (inside)
            ++insideCount_;
        montecarlo::drawPoint(drawing(), point, inside);
        label1_->setCaption(montecarlo::placedCaption(pointNumber_, entry->value));
        label2_->setCaption(montecarlo::insideCaption(insideCount_));
        // pointNumber_ starts at 1, so the division is never by zero; 45 points inside out of 57
        // give 180 / 57, about 3.158.
        label3_->setCaption(piCaption(montecarlo::piEstimate(insideCount_, pointNumber_)));
    }
    endRun();
}
