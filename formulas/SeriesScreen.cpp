/*
 * Runs a series on the GUI thread, one step at a time, pumping events between steps so that the
 * window stays alive and Stop can be clicked. calculate() asks for the count, locks the buttons,
 * runs loop() and finishes in endRun(). stop() shares only stopFlag_ with the loop: it sets the
 * flag, and the loop tests it after its next event pump. The settings row decides when the buttons
 * lock, when progress appears and who clears the flag.
 */
#include "formulas/SeriesScreen.h"

#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"
#include "platform/numbers/NumberText.h"
#include "platform/screens/Services.h"

namespace {

const QString runHint = QStringLiteral("［中止］をクリックすると止まります．．．");
const QString valuePrefix = QStringLiteral("π＝");
constexpr int hourglass = 13;

Label* addSeriesLabel(PictureSurface& surface, const QString& name, const QRectF& rect,
                      QColor colour, double fontSize) {
    auto* label = new Label(&surface, name, {}, rect);
    label->setBackColor(Qt::white);
    label->setForeColor(colour);
    label->setCentred(true);
    label->setFont(fonts::named(fonts::pGothic, fontSize));
    return label;
}

} // namespace

SeriesScreen::SeriesScreen(Shell& shell, ScreenId id)
    : FormulaScreen(shell, id), settings_(seriesRunSettings(id)) {
    // The layout row of a series screen must fill both optionals, stopLeft here and labels below,
    // since each is dereferenced.
    stopButton_ =
        addToolbarButton(QStringLiteral("stopButton"), QStringLiteral("中止"), *layout().stopLeft);
    const SeriesLabelsLayout& labels = *layout().labels;
    valueLabel_ = addSeriesLabel(picture(), QStringLiteral("valueLabel"), labels.value,
                                 bgrColor(0x000000FF), labels.valueFontSize);
    progressLabel_ =
        addSeriesLabel(picture(), QStringLiteral("progressLabel"), labels.progress, Qt::black, 12);
    hintLabel_ = addSeriesLabel(picture(), QStringLiteral("hintLabel"), labels.hint,
                                bgrColor(0x00FF0000), 12);
    stopButton_->onClick([this] { stop(); });
}

void SeriesScreen::activate() {
    stopButton_->setEnabled(false);
    picture().cls();
    hintLabel_->setCaption({});
    progressLabel_->setCaption({});
    valueLabel_->setCaption({});
}

void SeriesScreen::beforeExplanation() {
    // This runs before the explanation is printed, so clearing the surface here cannot erase the
    // new text.
    if (!settings_.nextEmptiesLabels)
        return;
    picture().cls();
    progressLabel_->setCaption({});
    valueLabel_->setCaption({});
}

void SeriesScreen::emptyLabels(const LeavingReset& reset) {
    if (reset.emptiesHint)
        hintLabel_->setCaption({});
    if (reset.emptiesProgress)
        progressLabel_->setCaption({});
}

void SeriesScreen::calculate() {
    // AfterDialog needs nothing at this point, because askCount() locks the buttons itself once
    // the dialog has closed.
    if (settings_.lock == RunLock::BeforeDialog) {
        stopFlag_ = 0;
        lockForRun();
    } else if (settings_.lock == RunLock::AfterEntry) {
        stopButton_->setEnabled(true);
        calculateButton().setEnabled(false);
    }
    playCue(*this, SoundCue::Button);
    const std::optional<double> n = askCount();
    if (!n) {
        // No run: the student may ask again.
        for (CommandButton* b : {&exitButton(), &calculateButton(), &menuButton(), &backButton()})
            b->setEnabled(true);
        // Some lock modes have already disabled these buttons and others have not, so each one is
        // set explicitly. With Calculate enabled again, the question can be repeated without
        // another explanation.
        nextButton().setEnabled(settings_.emptyEntryEnablesNext);
        stopButton_->setEnabled(false);
        return;
    }
    if (settings_.lock == RunLock::AfterEntry)
        lockForRun();
    setMousePointer(hourglass);
    hintLabel_->setCaption(runHint);
    // Each run gets a new series, so no terms carry over from an earlier run; it is freed when
    // calculate() returns.
    const std::unique_ptr<Series> series = makeSeries(id(), *n);
    loop(*series, *n);
    endRun(*series);
}

std::optional<double> SeriesScreen::askCount() {
    const QString entry = services().inputBox(*this, settings_.prompt, settings_.title,
                                              QString::number(settings_.defaultCount));
    // The lock comes before the entry is parsed, so it also applies to an empty entry; calculate()
    // then undoes it.
    if (settings_.lock == RunLock::AfterDialog)
        lockForRun();
    const std::optional<double> count = numtext::toNumber(entry);
    // An entry of 2 or 2.5 is used as it stands, while 1.5, 0 or -3 falls through to the default.
    // An entry that is no number returns none, without beep or notice.
    if (!count || *count >= 2)
        return count;
    picture().printLine();
    services().beep();
    picture().printLine(settings_.notice);
    return settings_.defaultCount;
}

void SeriesScreen::lockForRun() {
    for (CommandButton* b :
         {&exitButton(), &calculateButton(), &menuButton(), &backButton(), &nextButton()})
        b->setEnabled(false);
    stopButton_->setEnabled(true);
}

// One step at a time, with one event pump before each, so that Stop is seen at the start of
// the next step.
void SeriesScreen::loop(Series& series, double n) {
    // The range is read once, so the bound stays fixed during the run. With first 1, stride 2 and
    // bound 6 the steps are 1, 3 and 5, since 7 exceeds 6.
    const StepRange range = series.range();
    for (std::int64_t k = range.first; range.contains(k); k += range.stride) {
        // A click on Stop runs stop() inside this call, so the flag is already set when it is
        // tested below. Without the pump no click would be handled until the loop ended.
        services().doEvents();
        if (settings_.progressAt == ProgressMoment::BeforeStopTest)
            showProgress(series, k, n);
        if (stopFlag_ == 1) {
            if (settings_.clearsStopWhenSeen)
                stopFlag_ = 0;
            if (settings_.emptiesHintWhenStopped)
                hintLabel_->setCaption({});
            // Step k has not been taken yet, so the value holds only the steps before it.
            return;
        }
        if (settings_.progressAt == ProgressMoment::AfterStopTest)
            showProgress(series, k, n);
        series.step(k);
        if (settings_.progressAt == ProgressMoment::AfterStep)
            showProgress(series, k, n);
        showValue(series);
    }
}

// Reached both after the last step and after Stop, so a stopped run also gets the finishing cue
// and keeps its value. Calculate stays disabled until Next is used again.
void SeriesScreen::endRun(const Series& series) {
    playCue(*this, SoundCue::Finish);
    picture().printLine();
    picture().printLine();
    // The loop shows a value only after a step; this call also covers a run that took none.
    showValue(series);
    hintLabel_->setCaption({});
    for (CommandButton* b : {&exitButton(), &menuButton(), &backButton(), &nextButton()})
        b->setEnabled(true);
    calculateButton().setEnabled(false);
    stopButton_->setEnabled(false);
    setMousePointer(0);
}

void SeriesScreen::stop() {
    stopButton_->setEnabled(false);
    hintLabel_->setCaption({});
    // Only a request: the loop returns at its next test, and endRun() then unlocks the other
    // buttons.
    stopFlag_ = 1;
    playCue(*this, SoundCue::Button);
}

void SeriesScreen::showProgress(const Series& series, std::int64_t k, double n) {
    progressLabel_->setCaption(numtext::str(series.progress(k)) + QStringLiteral(" / ") +
                               numtext::str(n));
}

void SeriesScreen::showValue(const Series& series) {
    const double value = series.value();
    valueLabel_->setCaption(valuePrefix +
                            (settings_.plainValue ? numtext::plain(value) : numtext::str(value)));
}
