/*
 * Shows the lesson as two screenfuls, and Back acts by which one is showing: steps 9 to 15 return
 * to the blank start, anything lower leaves for the main menu.
 */
#include "lessons/SecondPeriodLesson.h"

#include "lessons/LessonPages.h"

SecondPeriodLesson::SecondPeriodLesson(Shell& shell)
    : LessonScreen(shell, ScreenId::SecondPeriod, secondPeriodPages(),
                   {8040, {120, 840, 9495, 5055}, ScreenId::MainMenu}) {
    addToolbarRule(8520);
    addLine({QStringLiteral("toolbarRuleRight"), {5880, 360}, {9720, 360}});
    addHeading(QStringLiteral("headingLabel"),
               QStringLiteral("【第Ⅱ期】πの無限級数や連分数からπの近似値を求める。"),
               {120, 480, 6255, 255}, QColor(0, 0, 255));
    addHeading(QStringLiteral("noteLabel"), QStringLiteral("(ｺﾝﾋﾟｭｰﾀを利用しない)"),
               {6240, 480, 2415, 255}, QColor(255, 0, 0));
}

void SecondPeriodLesson::back() {
    // 9 is the step that clears the surface in the page table; if that step moves, this limit must
    // move with it.
    if (pageNumber_ >= 9) {
        // The second screenful: back to the blank start, silently, with Back disabled.
        pageNumber_ = 0;
        picture().cls();
        // Step 1 enables the button again when Next prints it.
        backButton().setEnabled(false);
        return;
    }
    playCue(*this, SoundCue::Button);
    pageNumber_ = 0;
    shell().switchScreen(*this, ScreenId::MainMenu);
}
