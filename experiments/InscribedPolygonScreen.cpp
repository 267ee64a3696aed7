/*
 * Lays out the polygon experiment and runs it by hand or automatically, both by way of
 * polygonStep. The two share sideCount_: a step raises it first and then shows it, so it starts at
 * 2 for the triangle to come first, and a manual step after an automatic run goes on from the
 * polygon that run reached. The buttons open up in order: Explanation, then Manual, then Auto.
 */
#include "experiments/InscribedPolygonScreen.h"

#include "experiments/InscribedPolygon.h"
#include "experiments/PolygonFigure.h"
#include "experiments/PolygonTexts.h"
#include "platform/design/QBColor.h"
#include "platform/numbers/NumberText.h"

namespace {

// Auto is offered once the student has stepped past the decagon by hand.
constexpr int sidesBeforeAuto = 10;

} // namespace

InscribedPolygonScreen::InscribedPolygonScreen(Shell& shell)
    : ExperimentScreen(shell, ScreenId::InscribedPolygon, true) {
    explanationButton_ =
        addToolbarButton(QStringLiteral("explainButton"), QStringLiteral("解説"), 3000, false);
    explanationButton_->onClick([this] { explain(); });
    autoButton_ =
        addToolbarButton(QStringLiteral("autoButton"), QStringLiteral("自動"), 3840, false);
    autoButton_->onClick([this] { runAuto(); });
    manualButton_ = addToolbarButton(QStringLiteral("manualButton"), QStringLiteral("手動"), 4680);
    manualButton_->onClick([this] { stepManually(); });
    addToolbarRule(9240);
    // Explanation is left out on purpose of this list: explain() disables it for the rest of the
    // visit, and the end of a run must not enable it again.
    setRunButtons({autoButton_, manualButton_});

    // 5200 / 8.0390625 is about 647 units a side, so the circle of radius 200 around (320, 320)
    // fits with room to spare.
    addDrawing({120, 480, 5200, 5200}, 8.0390625, 8.0390625);
    const QColor lightGrey = bgrColor(0x00C0C0C0);
    sidesLabel_ =
        addResultLabel(QStringLiteral("sidesLabel"), {480, 5880, 4575, 375}, Qt::black, true);
    sidesLabel_->setBackColor(lightGrey);
    estimateLabel_ =
        addResultLabel(QStringLiteral("estimateLabel"), {480, 6480, 4575, 375}, Qt::black, true);
    estimateLabel_->setBackColor(lightGrey);
    hintLabel_ = addResultLabel(QStringLiteral("hintLabel"), {600, 7080, 4335, 255},
                                bgrColor(0x00FF0000), false);
}

void InscribedPolygonScreen::activate() {
    exitButton()->setEnabled(true);
    menuButton()->setEnabled(true);
    autoButton_->setEnabled(false);
    // A click before a run would leave a request waiting that ends the next run at its first event
    // pump.
    stopButton()->setEnabled(false);
    manualButton_->setEnabled(false);
    explanationButton_->setEnabled(true);
    sideCount_ = 2;
}

void InscribedPolygonScreen::explain() {
    autoButton_->setEnabled(false);
    manualButton_->setEnabled(true);
    explanationButton_->setEnabled(false);
    showExplanation(polygon::explanation);
}

void InscribedPolygonScreen::stepManually() {
    playCue(*this, SoundCue::Button);
    drawing().cls();
    // The side count is 16 bits wide: at its largest, the same polygon is shown again.
    if (sideCount_ < polygon::maxSides)
        ++sideCount_;
    // On a fresh visit the ninth click brings the count from 2 to 11, and Auto becomes available.
    if (sideCount_ > sidesBeforeAuto)
        autoButton_->setEnabled(true);
    polygonStep(sideCount_, numtext::str);
}

void InscribedPolygonScreen::runAuto() {
    setRunning(true);
    sidesLabel_->setCaption(QString());
    estimateLabel_->setCaption(QString());
    drawing().cls();
    playCue(*this, SoundCue::Button);
    const std::optional<int> lastSides = polygon::lastSidesOf(askEntry(polygon::autoDialog));
    if (!lastSides) {
        // A cancelled or refused entry only gives the buttons back: no finished cue, and
        // sideCount_ keeps its value, though the picture and labels are already blank.
        setRunning(false);
        return;
    }
    // An entry of 2.5 comes back as 2 and goes straight to endRun; 7.9 comes back as 7 and shows
    // the polygons from 3 to 7 sides.
    if (*lastSides >= 3) {
        showRunning(*hintLabel_);
        sideCount_ = 2;
        // Tested before the increment, so even a run to 32767 ends without overflowing the 16-bit
        // count.
        while (sideCount_ < *lastSides) {
            // Each polygon stays on the display for a frame at least: the run is to be
            // watched, the polygon closing in on the circle.
            if (stopRequestedOnceShown()) {
                // The polygon of the previous pass stays, with its labels.
                hintLabel_->setCaption(QString());
                break;
            }
            // Wiped only after the stop check; any earlier, a stopped run would be left without
            // its picture.
            drawing().cls();
            ++sideCount_;
            polygonStep(sideCount_, numtext::pattern14);
        }
    }
    endRun();
}

// Draws over whatever is on the surface, so callers wipe it first. The circle comes before the
// polygon, which therefore lies on top where they meet at the vertices.
void InscribedPolygonScreen::polygonStep(int sides, EstimateFormat format) {
    polygon::drawCircle(drawing());
    const QString sidesCaption = polygon::sidesCaption(sides);
    sidesLabel_->setCaption(sidesCaption);
    drawing().setAccessibleDescription(sidesCaption); // what is drawn, in words
    // With 6 sides each side is as long as the radius, 1, so the estimate is about 6 × 1 / 2 = 3.
    estimateLabel_->setCaption(polygon::estimateCaption(format(polygon::piEstimate(sides))));
    polygon::drawPolygon(drawing(), sides);
}
