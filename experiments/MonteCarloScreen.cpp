#include "experiments/MonteCarloScreen.h"

#include "experiments/MonteCarloFigure.h"
#include "experiments/MonteCarloTexts.h"
#include "platform/screens/Services.h"

namespace {

const CountingDesign pointsDesign{
    {120, 480, 5295, 4935},
    1.745,
    1.625, // the square shows slightly wider than tall
    5760,
    montecarlo::explanation,
    montecarlo::pointsDialog,
    10,
    10000,
    true,
    false,
};

} // namespace

MonteCarloScreen::MonteCarloScreen(Shell& shell)
    : CountingExperiment(shell, ScreenId::MonteCarlo, pointsDesign) {
    drawing().setAccessibleDescription(montecarlo::drawingDescription);
}

void MonteCarloScreen::runTrials(const CountEntry& entry) {
    insideCount_ = 0;
    for (pointNumber_ = 1; pointNumber_ <= entry.count; ++pointNumber_) {
        // The outline goes over the points placed so far. Drawn again before each showing
        // and before the last point, not before every point, it lies over the same points
        // as if it were: only the last point goes over it.
        if (startsFrame(pointNumber_) || pointNumber_ == entry.count)
            montecarlo::drawFrame(drawing());
        showFrameBefore(pointNumber_);
        if (takeStopRequest()) {
            hintLabel().setCaption(QString());
            return;
        }
        reseedFromClock();
        const double r1 = services().rnd();
        const double r2 = services().rnd();
        const montecarlo::GridPoint point = montecarlo::pointFrom(r1, r2);
        const bool inside = montecarlo::insideCircle(point);
        if (inside)
            ++insideCount_;
        montecarlo::drawPoint(drawing(), point, inside);
        if (!lastBeforeShowing(pointNumber_, entry.count))
            continue;
        trialsLabel().setCaption(montecarlo::placedCaption(pointNumber_, entry.value));
        hitsLabel().setCaption(montecarlo::insideCaption(insideCount_));
        estimateLabel().setCaption(piCaption(montecarlo::piEstimate(insideCount_, pointNumber_)));
    }
}
