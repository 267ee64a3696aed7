/*
 * Builds the controls the experiments share and carries a Stop click from its handler to the loop
 * that has to end. The handler only raises stopFlag_; the loop notices it when it pumps events
 * between two steps, leaves by itself and then calls endRun. A derived screen must call addDrawing
 * before it prints or wipes anything, because drawing_ is null until then.
 */
#include "experiments/ExperimentScreen.h"

#include "framework/TextPage.h"
#include "platform/design/Fonts.h"
#include "platform/screens/Services.h"

namespace {

constexpr int hourglass = 13;
constexpr int defaultPointer = 0;

} // namespace

ExperimentScreen::ExperimentScreen(Shell& shell, ScreenId id, bool stopEnabled)
    : AppScreen(shell, id) {
    exitButton_ = addExitButton(QStringLiteral("exitButton"));
    menuButton_ = addToolbarButton(QStringLiteral("menuButton"), QStringLiteral("メニュー"), 840);
    menuButton_->onClick([this] { goToMenu(); });
    stopButton_ =
        addToolbarButton(QStringLiteral("stopButton"), QStringLiteral("中止"), 1680, stopEnabled);
    stopButton_->onClick([this] { stop(); });
}

PictureSurface* ExperimentScreen::addDrawing(const QRectF& rect, double twipsPerUnitX,
                                             double twipsPerUnitY) {
    drawing_ = addPicture(QStringLiteral("picture"), rect);
    drawing_->setScale(twipsPerUnitX, twipsPerUnitY);
    return drawing_;
}

Label* ExperimentScreen::addResultLabel(const QString& name, const QRectF& rect,
                                        const QColor& textColour, bool border) {
    Label* label = addLabel(name, QString(), rect);
    label->setFont(fonts::named(fonts::pGothic, 12));
    label->setForeColor(textColour);
    label->setCentred(true);
    label->setBorder(border);
    return label;
}

void ExperimentScreen::setRunning(bool running) {
    exitButton_->setEnabled(!running);
    // Menu leaves the screen and wipes the drawing, which must not happen while a loop is still
    // drawing on it.
    menuButton_->setEnabled(!running);
    for (CommandButton* button : runButtons_)
        button->setEnabled(!running);
    stopButton_->setEnabled(running);
}

void ExperimentScreen::showExplanation(const PageStep& text) {
    playCue(*this, SoundCue::Button);
    printStep(*drawing_, text);
}

QString ExperimentScreen::askEntry(const EntryDialog& dialog) {
    return services().inputBox(*this, dialog.prompt.toString(), dialog.title.toString(),
                               dialog.defaultText.toString());
}

bool ExperimentScreen::stopRequestedOnceShown() {
    // The click is handled while events are pumped, so the flag is read afterwards; read before,
    // it would stop the run one step late.
    services().doEventsUntilShown(*this);
    return takeStopRequest();
}

bool ExperimentScreen::takeStopRequest() {
    if (stopFlag_ != 1)
        return false;
    // Lowered as it is read, so that one click stops one run and does not also end the next.
    stopFlag_ = 0;
    return true;
}

void ExperimentScreen::endRun() {
    playCue(*this, SoundCue::Finish);
    setRunning(false);
    setMousePointer(defaultPointer);
}

void ExperimentScreen::reseedFromClock() {
    // The clock as a single-precision value, as the generator has always been seeded.
    services().randomize(static_cast<float>(services().timer()));
}

void ExperimentScreen::showRunning(Label& hintLabel) {
    setMousePointer(hourglass);
    hintLabel.setCaption(stopHint.toString());
}

void ExperimentScreen::goToMenu() {
    goTo(ScreenId::MainMenu);
    drawing_->cls();
}

void ExperimentScreen::stop() {
    // Stays disabled until the next setRunning(true), so a run gets one Stop click at most.
    stopButton_->setEnabled(false);
    stopFlag_ = 1;
    playCue(*this, SoundCue::Button);
}
