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
    click(screens, "proofButton");
    g.shoot(*screens.current(), QStringLiteral("proof-first-page"));
    click(screens, "nextButton");
    g.shoot(*screens.current(), QStringLiteral("proof-second-page"));
    click(screens, "nextButton");
    g.shoot(*screens.current(), QStringLiteral("proof-third-page"));
    click(screens, "backButton");
    click(screens, "backButton");
    g.shoot(*screens.current(), QStringLiteral("proof-first-page-again"));
});

} // namespace
