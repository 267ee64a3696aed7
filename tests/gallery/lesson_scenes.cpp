// Every page of the three history lessons, as Next prints them one after the other, and the
// blank screens that Back leaves.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"

#include <QPushButton>

namespace {

void click(Screen& screen, const char* button) {
    screen.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Shows the lesson from its menu button, then shoots it blank and after every Next.
void shootLesson(Gallery& g, ScreenId menu, const char* menuButton, ScreenId lesson,
                 const QString& prefix, int steps) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    screens.switchScreen(screens.screen(ScreenId::Title), menu);
    click(screens.screen(menu), menuButton);
    Screen& screen = screens.screen(lesson);
    g.shoot(screen, prefix + QStringLiteral("_blank"));
    for (int k = 1; k <= steps; ++k) {
        click(screen, "nextButton");
        g.shoot(screen, prefix + QStringLiteral("_step%1").arg(k, 2, 10, QLatin1Char('0')));
    }
}

const bool registered = registerGalleryScenes("lessons", [](Gallery& g) {
    shootLesson(g, ScreenId::MainMenu, "firstPeriodButton", ScreenId::FirstPeriod,
                QStringLiteral("first-period"), 7);

    g.fresh();
    shootLesson(g, ScreenId::MainMenu, "secondPeriodButton", ScreenId::SecondPeriod,
                QStringLiteral("second-period"), 15);
    // Back on the second screenful: blank, with Back disabled.
    Screen& secondPeriod = g.registry().screen(ScreenId::SecondPeriod);
    click(secondPeriod, "backButton");
    g.shoot(secondPeriod, QStringLiteral("second-period_back_disabled"));

    g.fresh();
    shootLesson(g, ScreenId::FormulaMenu, "introductionButton", ScreenId::ThirdPeriod,
                QStringLiteral("third-period"), 15);
});

} // namespace
