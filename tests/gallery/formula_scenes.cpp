// The ten formula screens with their explanation, and the arctangent ones with their result.
#include "app/AppScreen.h"
#include "formulas/FormulaScreen.h"
#include "gallery/Gallery.h"

namespace {

void click(Screen& screen, const char* name) {
    if (auto* b = screen.findChild<CommandButton*>(QString::fromLatin1(name)))
        b->click();
}

const bool registered = registerGalleryScenes("formulas", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    for (int number = 8; number <= 17; ++number) {
        const ScreenId id = screenAt(number);
        screens.switchScreen(*screens.current(), id);
        auto& screen = dynamic_cast<FormulaScreen&>(screens.screen(id));
        const QString name = QStringLiteral("form%1").arg(number, 2, 10, QLatin1Char('0'));
        click(screen, screen.layout().next.name);
        g.shoot(screen, name + QStringLiteral("-explained"));
        if (screen.layout().kind == FormulaKind::Arctangent) {
            click(screen, screen.layout().calculate.name);
            g.shoot(screen, name + QStringLiteral("-calculated"));
        }
    }
});

} // namespace
