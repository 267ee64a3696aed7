#include "lessons/FirstPeriodLesson.h"

#include "lessons/LessonPages.h"
#include "platform/screens/Services.h"

FirstPeriodLesson::FirstPeriodLesson(Shell& shell)
    : LessonScreen(shell, ScreenId::FirstPeriod, firstPeriodPages(),
                   {8040, {120, 960, 9495, 4815}, ScreenId::MainMenu}) {
    addToolbarRule(9720);
    addHeading(QStringLiteral("headingLabel"),
               QStringLiteral(
                   "【第Ⅰ期】　円に内接または外接する正ｎ角形の周の長さからπの近似値を求める。"),
               {120, 480, 8655, 255}, QColor(0, 0, 255));
}

// Back shows the page before, printed as Next printed it; from page 1 or the blank screen it
// leaves for the main menu with a beep after the cue.
void FirstPeriodLesson::back() {
    playCue(*this, SoundCue::Button);
    --pageNumber_;
    if (pageNumber_ < 1) {
        pageNumber_ = 0;
        services().beep();
        shell().switchScreen(*this, ScreenId::MainMenu);
        return;
    }
    printPage(pageNumber_);
}
