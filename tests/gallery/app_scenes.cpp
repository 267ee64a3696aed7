// The title screen, the main menu and the formula menu as they first appear.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"

namespace {

const bool registered = registerGalleryScenes("app", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    g.shoot(screens.screen(ScreenId::Title), QStringLiteral("form01"));
    g.shoot(screens.screen(ScreenId::MainMenu), QStringLiteral("form02"));
    g.shoot(screens.screen(ScreenId::FormulaMenu), QStringLiteral("form07"));
});

} // namespace
