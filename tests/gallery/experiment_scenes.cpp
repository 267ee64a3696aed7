// The three experiments: each explanation, a run caught in the middle, and a run's end.
#include "framework/AppScreen.h"
#include "gallery/Gallery.h"

#include <QPushButton>

namespace {

void click(Screen& screen, const char* name) {
    screen.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// Opens an experiment from the main menu, as the student does.
AppScreen& open(Gallery& g, const char* menuButton, ScreenId id) {
    ScreenRegistry& screens = g.registry();
    screens.startUp();
    click(screens.screen(ScreenId::Title), "nextButton");
    click(screens.screen(ScreenId::MainMenu), menuButton);
    return screens.screen(id);
}

// Runs with this entry, shooting the screen at the given pump as `midName`.
void runShootingAt(Gallery& g, AppScreen& screen, const char* runButton, const QString& entry,
                   int pump, const QString& midName) {
    g.services().inputAnswers = {entry};
    g.services().onPump = [&g, &screen, pump, midName](int k) {
        if (k == pump)
            g.shoot(screen, midName);
    };
    click(screen, runButton);
    g.services().onPump = nullptr;
}

// A counting experiment: its explanation, a run caught at the given pump (a frame, showing
// `shown` trials), and its end.
void countingScenes(Gallery& g, const char* menuButton, ScreenId id, const QString& prefix,
                    const QString& entry, int pump, int shown) {
    g.fresh();
    AppScreen& screen = open(g, menuButton, id);
    click(screen, "explainButton");
    g.shoot(screen, prefix + QStringLiteral("_explanation"));
    runShootingAt(g, screen, "experimentButton", entry, pump,
                  prefix + QStringLiteral("_mid_") + QString::number(shown));
    g.shoot(screen, prefix + QStringLiteral("_end_") + entry);
}

const bool registered = registerGalleryScenes("experiments", [](Gallery& g) {
    AppScreen& polygons = open(g, "polygonExperimentButton", ScreenId::InscribedPolygon);
    g.shoot(polygons, QStringLiteral("inscribed-polygon_arrival"));
    click(polygons, "explainButton");
    g.shoot(polygons, QStringLiteral("inscribed-polygon_explanation"));
    for (int k = 0; k < 9; ++k)
        click(polygons, "manualButton");
    g.shoot(polygons, QStringLiteral("inscribed-polygon_manual_11"));
    runShootingAt(g, polygons, "autoButton", QStringLiteral("1000"), 5,
                  QStringLiteral("inscribed-polygon_auto_mid_hexagon"));
    g.shoot(polygons, QStringLiteral("inscribed-polygon_auto_end_1000"));

    countingScenes(g, "monteCarloExperimentButton", ScreenId::MonteCarlo,
                   QStringLiteral("monte-carlo"), QStringLiteral("10000"), 10, 300);
    countingScenes(g, "needleExperimentButton", ScreenId::BuffonNeedle,
                   QStringLiteral("buffon-needle"), QStringLiteral("1000"), 19, 60);
});

} // namespace
