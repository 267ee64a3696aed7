// The ten formula screens with their explanation, the arctangent ones with their result, the
// series ones after a run of their default count, during a run, and stopped after a count
// below 2.
#include "formulas/FormulaScreen.h"
#include "formulas/SeriesRunSettings.h"
#include "framework/AppScreen.h"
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
            continue;
        }
        FakeServices& services = g.services();
        // The count the dialog offers.
        services.inputAnswers = {QString::number(seriesRunSettings(id).defaultCount)};
        int start = services.pumps();
        services.onPump = [&](int k) {
            if (k - start == 40)
                g.shoot(screen, name + QStringLiteral("-running"));
        };
        click(screen, "Command2");
        g.shoot(screen, name + QStringLiteral("-run"));

        click(screen, "Command5");
        services.inputAnswers = {QStringLiteral("1")};
        start = services.pumps();
        services.onPump = [&](int k) {
            if (k - start == 30)
                click(screen, "Command6");
        };
        click(screen, "Command2");
        services.onPump = {};
        g.shoot(screen, name + QStringLiteral("-stopped"));
    }
});

} // namespace
