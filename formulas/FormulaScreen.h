#pragma once

#include "formulas/FormulaLayout.h"
#include "formulas/LeavingResets.h"
#include "framework/AppScreen.h"
#include "platform/controls/PictureBox.h"

class PictureBox;

// What the ten formula screens share: the picture they print on, with the formula picture in
// its frame at the top, the explanation that Next prints, and Menu and Back with their resets.
// What Calculate does belongs to the kind of screen.
class FormulaScreen : public AppScreen {
    Q_OBJECT
public:
    FormulaScreen(Shell& shell, ScreenId id);

    const FormulaLayout& layout() const { return layout_; }
    // The surface the explanation and the results are printed on.
    PictureSurface& picture() { return *picture_; }
    PictureBox& formulaPicture() { return *formulaPicture_; }

protected:
    CommandButton& exitButton() { return *exitButton_; }
    CommandButton& menuButton() { return *menuButton_; }
    CommandButton& calculateButton() { return *calculateButton_; }
    CommandButton& backButton() { return *backButton_; }
    CommandButton& nextButton() { return *nextButton_; }

    virtual void calculate() = 0;
    // Run by Next before its cue; the series screens empty their labels here.
    virtual void beforeExplanation() {}
    // The label resets of Menu and Back, run after the switch.
    virtual void emptyLabels(const LeavingReset&) {}

private:
    // Next: prints the explanation and enables Calculate.
    void next();
    void goToMenu();
    void back();
    void leave(ScreenId target, const LeavingReset& reset);

    const FormulaLayout& layout_;
    CommandButton* exitButton_;
    CommandButton* menuButton_;
    CommandButton* calculateButton_;
    CommandButton* backButton_;
    CommandButton* nextButton_;
    PictureSurface* picture_;
    PictureBox* formulaPicture_;
};
