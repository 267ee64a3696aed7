/*
 * Fills the shared lesson screen with the Period III steps and headings, and gives it a Back that
 * never reprints a page.
 */
#include "lessons/ThirdPeriodIntroduction.h"

#include "lessons/LessonPages.h"
#include "platform/screens/Services.h"

ThirdPeriodIntroduction::ThirdPeriodIntroduction(Shell& shell)
    : LessonScreen(shell, ScreenId::ThirdPeriod, thirdPeriodPages(),
                   {8160, {120, 840, 9615, 5055}, ScreenId::FormulaMenu}) {
    addToolbarRule(9840);
    addHeading(QStringLiteral("headingLabel"),
               QStringLiteral("【第Ⅲ期】 πの無限級数や連分数からπの近似値を求める。"),
               {120, 480, 6255, 255}, QColor(0, 0, 255));
    addHeading(QStringLiteral("noteLabel"), QStringLiteral("(ｺﾝﾋﾟｭｰﾀを利用する)"),
               {6360, 480, 2295, 255}, QColor(255, 0, 0));
}

void ThirdPeriodIntroduction::back() {
    playCue(*this, SoundCue::Button);
    // From step 7, say, Back wipes the surface and sets 0, so Next prints step 1; a second Back
    // finds 0 and leaves.
    if (pageNumber_ >= 1) {
        pageNumber_ = 0;
        picture().cls();
        return;
    }
    services().beep();
    shell().switchScreen(*this, ScreenId::FormulaMenu);
}
