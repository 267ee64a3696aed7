// The title screen, the main menu and the formula menu as they first appear.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"

namespace {

const bool registered = registerGalleryScenes("app", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    g.shoot(screens.screen(ScreenId::Title), QStringLiteral("title"));
    g.shoot(screens.screen(ScreenId::MainMenu), QStringLiteral("main-menu"));
    g.shoot(screens.screen(ScreenId::FormulaMenu), QStringLiteral("formula-menu"));
});

} // namespace
