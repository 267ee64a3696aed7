/*
 * Provides the shared frame of the counting experiments: buttons, drawing, labels and the course
 * of a run. A visit starts with only the explanation on offer, and reading it enables the
 * experiment. A run reads the count, clears the drawing, plans the frames and hands over to the
 * subclass's runTrials, which paces itself through showFrameBefore and lastBeforeShowing.
 */
#include "experiments/CountingExperiment.h"

#include "framework/TextPage.h"
#include "platform/design/QBColor.h"
#include "platform/screens/Services.h"

// The design is kept by reference, so it must outlive the screen, as a namespace-scope constant
// does.
CountingExperiment::CountingExperiment(Shell& shell, ScreenId id, const CountingDesign& design)
    : ExperimentScreen(shell, id, false), design_(design) {
    explanationButton_ =
        addToolbarButton(QStringLiteral("explainButton"), QStringLiteral("解説"), 3720, false);
    explanationButton_->onClick([this] { explain(); });
    experimentButton_ = addToolbarButton(QStringLiteral("experimentButton"), QStringLiteral("実験"),
                                         4560, true, 975);
    experimentButton_->onClick([this] { runExperiment(); });
    addToolbarRule(5520);
    setRunButtons({experimentButton_});

    addDrawing(design.picture, design.twipsPerUnitX, design.twipsPerUnitY);
    // Rows are 480 twips apart: with labelsTop 6000 the hint, row 3, sits at 7440.
    const auto at = [&](int row) { return QRectF(360, design.labelsTop + 480 * row, 4815, 375); };
    trialsLabel_ = addResultLabel(QStringLiteral("trialsLabel"), at(0), Qt::black, true);
    hitsLabel_ = addResultLabel(QStringLiteral("hitsLabel"), at(1), Qt::black, true);
    estimateLabel_ =
        addResultLabel(QStringLiteral("estimateLabel"), at(2), bgrColor(0x000000FF), true);
    hintLabel_ = addResultLabel(QStringLiteral("hintLabel"), at(3), bgrColor(0x00FF0000), false);
}

void CountingExperiment::activate() {
    clearCounts();
    if (design_.activationClearsHint)
        hintLabel_->setCaption(QString());
    experimentButton_->setEnabled(false);
    stopButton()->setEnabled(false);
    explanationButton_->setEnabled(true);
}

void CountingExperiment::clearCounts() {
    trialsLabel_->setCaption(QString());
    hitsLabel_->setCaption(QString());
    estimateLabel_->setCaption(QString());
}

void CountingExperiment::showFrameBefore(long long trial) {
    if (startsFrame(trial))
        services().doEventsUntilShown(*this);
}

void CountingExperiment::explain() {
    experimentButton_->setEnabled(true);
    explanationButton_->setEnabled(false);
    showExplanation(design_.explanation);
}

void CountingExperiment::runExperiment() {
    setRunning(true);
    clearCounts();
    playCue(*this, SoundCue::Button);
    const std::optional<CountEntry> entry =
        readCount(askEntry(design_.dialog), design_.fewest, design_.most);
    // The count labels were already emptied above, so a refused entry still loses the last run's
    // figures.
    if (!entry) {
        // Refused silently: the picture and the hint stay as they were.
        setRunning(false);
        return;
    }
    drawing().cls();
    showRunning(*hintLabel_);
    // Must come before runTrials, whose frame checks would otherwise follow the previous run's
    // plan.
    frames_ = TrialFrames(entry->count);
    runTrials(*entry);
    // Reached after a full run and after Stop alike, since runTrials simply returns in both cases.
    if (!design_.hintOutlivesRun)
        hintLabel_->setCaption(QString());
    endRun();
}
