// The ten formula screens with their explanation, the arctangent ones with their result, the
// series ones after a run of their default count, during a run, and stopped after a count
// below 2.
#include "formulas/FormulaScreen.h"
#include "formulas/SeriesRunSettings.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "gallery/Gallery.h"

namespace {

void click(Screen& screen, const char* name) {
    if (auto* b = screen.findChild<CommandButton*>(QString::fromLatin1(name)))
        b->click();
}

// A screen's name as the start of a file name: "MatsunagaPiSquared" becomes
// "matsunaga-pi-squared".
QString kebabName(ScreenId id) {
    QString kebab;
    for (const QChar c : screenDesign(id).name) {
        if (c.isUpper() && !kebab.isEmpty())
            kebab += u'-';
        kebab += c.toLower();
    }
    return kebab;
}

const bool registered = registerGalleryScenes("formulas", [](Gallery& g) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    for (int number = screenNumber(ScreenId::Machin); number <= screenNumber(ScreenId::Euler);
         ++number) {
        const ScreenId id = screenAt(number);
        screens.switchScreen(*screens.current(), id);
        auto& screen = dynamic_cast<FormulaScreen&>(screens.screen(id));
        const QString name = kebabName(id);
        click(screen, "nextButton");
        g.shoot(screen, name + QStringLiteral("-explained"));
        if (screen.layout().kind == FormulaKind::Arctangent) {
            click(screen, "calculateButton");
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
        click(screen, "calculateButton");
        g.shoot(screen, name + QStringLiteral("-run"));

        click(screen, "nextButton");
        services.inputAnswers = {QStringLiteral("1")};
        start = services.pumps();
        services.onPump = [&](int k) {
            if (k - start == 30)
                click(screen, "stopButton");
        };
        click(screen, "calculateButton");
        services.onPump = {};
        g.shoot(screen, name + QStringLiteral("-stopped"));
    }
});

} // namespace
