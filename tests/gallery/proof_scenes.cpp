// The three pages of the proof, reached from the main menu, and the first page again after
// coming back to it.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"

#include <QPushButton>

namespace {

void click(ScreenRegistry& screens, const char* button) {
    screens.current()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

const bool registered = registerGalleryScenes("proof", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.screen(ScreenId::MainMenu).show();
    click(screens, "Command8");
    g.shoot(*screens.current(), QStringLiteral("form06"));
    click(screens, "Command2");
    g.shoot(*screens.current(), QStringLiteral("form21"));
    click(screens, "Command2");
    g.shoot(*screens.current(), QStringLiteral("form22"));
    click(screens, "Command3");
    click(screens, "Command3");
    g.shoot(*screens.current(), QStringLiteral("form06-again"));
});

} // namespace
