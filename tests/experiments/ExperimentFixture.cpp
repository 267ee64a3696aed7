/*
 * Drives an experiment screen through its widgets, as a user would, with fake services behind it.
 * open() must run first: it walks from start-up to the screen and stores it in screen_, where the
 * button, label and picture lookups then search by object name. A run goes on inside the click
 * that starts it, so stopping one halfway goes through the pump hook. expectCountEntries() joins
 * these steps into one table-driven check of a count dialog.
 */
#include "experiments/ExperimentFixture.h"

#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"

#include <QPushButton>

namespace {

// Any id without a case of its own gets the needle button. Should that lead to a different screen,
// the comparison at the end of open() reports it.
const char* menuButtonOf(ScreenId id) {
    switch (id) {
    case ScreenId::InscribedPolygon:
        return "polygonExperimentButton";
    case ScreenId::MonteCarlo:
        return "monteCarloExperimentButton";
    default:
        return "needleExperimentButton";
    }
}

} // namespace

AppScreen& ExperimentTest::open(ScreenId id) {
    screens.startUp();
    screens.screen(ScreenId::Title).findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    screens.screen(ScreenId::MainMenu)
        .findChild<QPushButton*>(QString::fromLatin1(menuButtonOf(id)))
        ->click();
    screen_ = &screens.screen(id);
    EXPECT_EQ(screens.current(), screen_);
    services.clearLog();
    return *screen_;
}

QPushButton* ExperimentTest::button(const char* name) {
    auto* found = screen_->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

void ExperimentTest::click(const char* name) {
    button(name)->click();
}

Label& ExperimentTest::label(const char* name) {
    auto* found = screen_->findChild<Label*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return *found;
}

QString ExperimentTest::caption(const char* name) {
    return label(name).caption();
}

PictureSurface& ExperimentTest::picture() {
    return *screen_->findChild<PictureSurface*>(QStringLiteral("picture"));
}

// Sorting makes the text independent of the order in which the children are found, and comparing
// the whole list also catches a button that is enabled when it should not be.
QString ExperimentTest::enabledButtons() {
    QStringList names;
    for (QPushButton* b : screen_->findChildren<QPushButton*>())
        if (b->isEnabled())
            names << b->objectName();
    names.sort();
    return names.join(u' ');
}

// The target is fixed when the hook is set: with 3 pumps already counted, a pump of 12 means the
// fifteenth. The hook replaces the one set before it.
void ExperimentTest::stopAtPump(int pump) {
    services.onPump = [this, at = services.pumps() + pump](int k) {
        if (k == at)
            click("stopButton");
    };
}

void ExperimentTest::leaveAndReturn() {
    const ScreenId id = screen_->id();
    click("menuButton");
    EXPECT_EQ(screens.current(), &screens.screen(ScreenId::MainMenu));
    screens.screen(ScreenId::MainMenu)
        .findChild<QPushButton*>(QString::fromLatin1(menuButtonOf(id)))
        ->click();
    EXPECT_EQ(screens.current(), screen_);
}

bool colourNear(const PictureSurface& surface, QPointF point, const QColor& colour, double reach) {
    // Samples a 9 by 9 grid in steps of a quarter of the reach, which must be above zero for the
    // loops to advance. The colour has to match exactly.
    for (double dx = -reach; dx <= reach; dx += reach / 4)
        for (double dy = -reach; dy <= reach; dy += reach / 4)
            if (surface.pixelAt(point + QPointF(dx, dy)) == colour)
                return true;
    return false;
}

void expectCountEntries(ExperimentTest& test, const std::vector<CountEntryCase>& cases,
                        const QString& dialogTitle) {
    // An empty table would otherwise pass without checking anything.
    ASSERT_FALSE(cases.empty());
    FakeServices& services = test.services;
    const QString finished = test.screen().name() + QStringLiteral(" Finish");
    for (const CountEntryCase& c : cases) {
        SCOPED_TRACE(c.entry.value_or(QStringLiteral("(Cancel)")).toStdString());
        services.clearLog();
        // Clearing the log restarts the pump count, so it has to come before this call, which adds
        // 12 to the count it finds.
        test.stopAtPump(12);
        services.inputAnswers = {c.entry};
        test.click("experimentButton");
        ASSERT_EQ(services.dialogs().size(), 1u);
        EXPECT_EQ(services.dialogs()[0].title, dialogTitle);
        EXPECT_EQ(services.dialogs()[0].defaultText, QStringLiteral("100"));
        EXPECT_EQ(test.caption("trialsLabel"), QString::fromUtf8(c.trials));
        EXPECT_EQ(test.enabledButtons(), QStringLiteral("exitButton experimentButton menuButton"));
        EXPECT_EQ(services.cues().contains(finished), *c.trials != '\0');
    }
}
