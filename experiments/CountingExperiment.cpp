#include "experiments/CountingExperiment.h"

#include "framework/TextPage.h"
#include "platform/QBColor.h"

CountingExperiment::CountingExperiment(Shell& shell, ScreenId id, const CountingDesign& design)
    : ExperimentScreen(shell, id, false), design_(design) {
    explanationButton_ =
        addToolbarButton(QStringLiteral("Command5"), QStringLiteral("解説"), 3720, false);
    explanationButton_->onClick([this] { Command5Click(); });
    experimentButton_ =
        addToolbarButton(QStringLiteral("Command2"), QStringLiteral("実験"), 4560, true, 975);
    experimentButton_->onClick([this] { Command2Click(); });
    addToolbarRule(5520);
    setRunButtons({experimentButton_});

    addDrawing(design.picture, design.twipsPerUnitX, design.twipsPerUnitY);
    const auto at = [&](int row) { return QRectF(360, design.labelsTop + 480 * row, 4815, 375); };
    label1_ = addResultLabel(QStringLiteral("Label1"), at(0), Qt::black, true);
    label2_ = addResultLabel(QStringLiteral("Label2"), at(1), Qt::black, true);
    label3_ = addResultLabel(QStringLiteral("Label3"), at(2), bgrColor(0x000000FF), true);
    label4_ = addResultLabel(QStringLiteral("Label4"), at(3), bgrColor(0x00FF0000), false);
}

void CountingExperiment::activate() {
    clearCounts();
    if (design_.activationClearsHint)
        label4_->setCaption(QString());
    experimentButton_->setEnabled(false);
    stopButton()->setEnabled(false);
    explanationButton_->setEnabled(true);
}

void CountingExperiment::clearCounts() {
    label1_->setCaption(QString());
    label2_->setCaption(QString());
    label3_->setCaption(QString());
}

void CountingExperiment::Command5Click() {
    experimentButton_->setEnabled(true);
    explanationButton_->setEnabled(false);
    showExplanation(design_.explanation);
}

void CountingExperiment::Command2Click() {
    setRunning(true);
    clearCounts();
    playCue(*this, SoundCue::Button);
    const std::optional<CountEntry> entry =
        readCount(askEntry(design_.dialog), design_.fewest, design_.most);
    if (!entry) {
        // Refused silently: the picture and the hint stay as they were.
        setRunning(false);
        return;
    }
    drawing().cls();
    showRunning(*label4_);
    runTrials(*entry);
    if (!design_.hintOutlivesRun)
        label4_->setCaption(QString());
    endRun();
}
