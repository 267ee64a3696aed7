#pragma once

#include "formulas/FormulaLayout.h"
#include "formulas/LeavingResets.h"
#include "framework/AppScreen.h"

class PictureBox;

// What the ten formula screens share: the formula picture in its frame on Picture1, the
// explanation that Next prints, and Menu and Back with their resets. What Calculate does
// belongs to the kind of screen.
class FormulaScreen : public AppScreen {
    Q_OBJECT
public:
    FormulaScreen(Shell& shell, ScreenId id);

    const FormulaLayout& layout() const { return layout_; }
    PictureSurface& picture1() { return *picture1_; }
    PictureBox& picture2() { return *picture2_; }

protected:
    CommandButton& exitButton() { return *exit_; }
    CommandButton& menuButton() { return *menu_; }
    CommandButton& calculateButton() { return *calculate_; }
    CommandButton& backButton() { return *back_; }
    CommandButton& nextButton() { return *next_; }

    virtual void calculateClick() = 0;
    // Run by Next before its cue; the series screens empty their labels here.
    virtual void beforeExplanation() {}
    // The label resets of Menu and Back, run after the switch.
    virtual void emptyLabels(const LeavingReset&) {}

private:
    void nextClick();
    void menuClick();
    void backClick();
    void leave(ScreenId target, const LeavingReset& reset);

    const FormulaLayout& layout_;
    CommandButton* exit_;
    CommandButton* menu_;
    CommandButton* calculate_;
    CommandButton* back_;
    CommandButton* next_;
    PictureSurface* picture1_;
    PictureBox* picture2_;
};
