#pragma once

#include "experiments/CountEntry.h"
#include "experiments/ExperimentScreen.h"
#include "experiments/TrialFrames.h"

struct PageStep;

// How one counting experiment differs from the other.
struct CountingDesign {
    QRectF picture;       // twips
    double twipsPerUnitX; // the picture spans 3000 × 3000 units
    double twipsPerUnitY;
    int labelsTop; // the four labels stand 480 twips apart from here down
    const PageStep& explanation;
    const EntryDialog& dialog;
    double fewest; // the entries accepted
    double most;
    bool hintOutlivesRun;      // a run that ends by itself leaves the hint under the picture
    bool activationClearsHint; // each visit starts without the hint
};

// An experiment that counts: the student asks for a number of trials (points, needles),
// and whenever the display shows the run the trials label shows the trials so far, the hits
// label the hits and the estimate label the estimate; the hint label tells how to stop while a
// run goes on.
class CountingExperiment : public ExperimentScreen {
    Q_OBJECT
public:
    void activate() override;

protected:
    CountingExperiment(Shell& shell, ScreenId id, const CountingDesign& design);

    // The trials of one run, until `entry.count` or Stop.
    virtual void runTrials(const CountEntry& entry) = 0;
    // Before each trial: where a new frame begins, waits until the trials so far are on the
    // display and handles the clicks meanwhile (Stop among them); otherwise nothing.
    void showFrameBefore(long long trial);
    // Whether the display is next shown before trial `trial`.
    bool startsFrame(long long trial) const { return frames_.startsFrame(trial); }
    // Whether trial `trial` of `count` is the last one before the display is next shown (or
    // the run ends): the labels shown then are its, and a trial's labels are set only then.
    bool lastBeforeShowing(long long trial, long long count) const {
        return trial >= count || startsFrame(trial + 1);
    }

    Label& trialsLabel() { return *trialsLabel_; }
    Label& hitsLabel() { return *hitsLabel_; }
    Label& estimateLabel() { return *estimateLabel_; }
    Label& hintLabel() { return *hintLabel_; }

private:
    // Explanation: prints it on the drawing and offers the experiment.
    void explain();
    // Experiment: asks how many trials, then runs them.
    void runExperiment();
    void clearCounts();

    const CountingDesign& design_;
    TrialFrames frames_{1};
    CommandButton* experimentButton_;
    CommandButton* explanationButton_;
    Label* trialsLabel_;
    Label* hitsLabel_;
    Label* estimateLabel_;
    Label* hintLabel_;
};
