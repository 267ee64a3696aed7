// The title screen, the main menu and the formula menu as they first appear.
#include "app/AppScreen.h"
#include "gallery/Gallery.h"

namespace {

const bool registered = registerGalleryScenes("app", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    g.shoot(screens.screen(ScreenId::Form1), QStringLiteral("form01"));
    g.shoot(screens.screen(ScreenId::Form2), QStringLiteral("form02"));
    g.shoot(screens.screen(ScreenId::Form7), QStringLiteral("form07"));
});

} // namespace
