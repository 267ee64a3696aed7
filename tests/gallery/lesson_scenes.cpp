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
        click(screen, "Command2");
        g.shoot(screen, prefix + QStringLiteral("_step%1").arg(k, 2, 10, QLatin1Char('0')));
    }
}

const bool registered = registerGalleryScenes("lessons", [](Gallery& g) {
    shootLesson(g, ScreenId::MainMenu, "Command1", ScreenId::FirstPeriod, QStringLiteral("form03"),
                7);

    g.fresh();
    shootLesson(g, ScreenId::MainMenu, "Command3", ScreenId::SecondPeriod, QStringLiteral("form04"),
                15);
    // Back on the second screenful: blank, with Back disabled.
    Screen& form4 = g.registry().screen(ScreenId::SecondPeriod);
    click(form4, "Command3");
    g.shoot(form4, QStringLiteral("form04_back_disabled"));

    g.fresh();
    shootLesson(g, ScreenId::FormulaMenu, "Command1", ScreenId::ThirdPeriod,
                QStringLiteral("form05"), 15);
});

} // namespace
