/*
 * Checks the choice of themes, universal colours and UD face from the click or key to the kept
 * settings. In the panel tests a choice goes through the panel's callback into theme_colours,
 * whose current settings the tests read back. The last two tests write and load settings in a
 * temporary folder, and compare what is in use with what is kept. The colours in use outlast a
 * test, so a test that changes them must put them back.
 */
#include "supports/SupportPanel.h"

#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/design/ThemeColours.h"
#include "platform/startup/KeptSupports.h"
#include "platform/startup/Launch.h"
#include "support/FakeServices.h"
#include "supports/ChosenSupports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Works from the destructor so that the default settings return even when an ASSERT leaves the
// test early. Declared first in a test, it runs last, after the panel is gone.
struct ThemeReset {
    ~ThemeReset() { theme_colours::use({}); }
};

// The panel with the program's handling of a choice: used at once, and recorded.
struct PanelFixture {
    // Must stay above the panel: members are destroyed in reverse order, so the list the callback
    // writes to outlives the panel. The callback holds this, so a fixture must not be copied or
    // moved.
    std::vector<SupportSettings> chosen;
    SupportPanel panel{{}, [this](const SupportSettings& s) {
                           chosen.push_back(s);
                           theme_colours::use(s);
                       }};
};

TEST(SupportPanel, OneClickOpensTheChoicesAndEachChoiceAppliesAtOnce) {
    const ThemeReset reset;
    PanelFixture f;
    f.panel.show();
    auto* toggle = f.panel.findChild<QPushButton*>(QStringLiteral("supportButton"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("サポート"));
    EXPECT_FALSE(f.panel.isOpen());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(f.panel.isOpen());

    // Each theme by its button, then the two switches.
    for (const QString& name : support_names::themeNames()) {
        auto* button = f.panel.findChild<QPushButton*>(QStringLiteral("theme-") + name);
        ASSERT_TRUE(button) << name.toStdString();
        EXPECT_GE(button->height(), 36); // a finger's target
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(theme_colours::current().theme, support_names::themeNamed(name));
    }
    QTest::mouseClick(f.panel.findChild<QPushButton*>(QStringLiteral("universalColours")),
                      Qt::LeftButton);
    EXPECT_TRUE(theme_colours::current().universalColours);
    // The loop's last click is still in force, so Pink must stay the last of themeNames(); the
    // switch has to leave the theme alone.
    EXPECT_EQ(theme_colours::current().theme, Theme::Pink);
    QTest::mouseClick(f.panel.findChild<QPushButton*>(QStringLiteral("udFace")), Qt::LeftButton);
    EXPECT_TRUE(theme_colours::current().udFace);
    // One call for each click on a theme or switch; opening the panel must not count as a choice.
    EXPECT_EQ(f.chosen.size(), support_names::themeNames().size() + 2);

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(f.panel.isOpen());
}

TEST(SupportPanel, TheKeyboardOpensItFromAScreenChoosesAndClosesIt) {
    const ThemeReset reset;
    PanelFixture f;
    f.panel.show();
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp(ScreenId::MainMenu);
    AppScreen& menu = *screens.current();
    QApplication::setActiveWindow(&menu);
    QTest::keyClick(&menu, Qt::Key_F2);
    ASSERT_TRUE(f.panel.isOpen());
    // Activation arrives through the event loop; without this wait focusWidget() could still be
    // null or on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.panel));
    // The keyboard is on the theme in use; the arrows move along the themes, Space chooses.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QStringLiteral("theme-standard"));
    QTest::keyClick(focused, Qt::Key_Down);
    // Down may move the focus to another button, so the focus widget is asked for again instead of
    // reusing the old pointer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(theme_colours::current().theme, Theme::WhiteOnBlack);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.panel.isOpen());
    // The keyboard is back on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    EXPECT_EQ(QApplication::activeWindow(), &menu);
    menu.hide();
}

// Beside the screens, never over them, at the scales pupils get.
TEST(SupportPanel, StandsBesideTheDesignDesktop) {
    PanelFixture f;
    f.panel.setOpen(true);
    // 1920 × 1080 at 1.75, 1366 × 768 at 1.25, the checks' display at 1.
    for (const QSize logical : {QSize(1097, 617), QSize(1093, 614), QSize(1280, 1024)}) {
        SCOPED_TRACE(logical.width());
        // Sizes are in logical pixels: 1920 / 1.75 is about 1097.1, and 1366 / 1.25 is 1092.8,
        // taken as 1093.
        const QRect available(QPoint(0, 0), logical);
        const QPoint origin((logical.width() - launch::designDesktop.width()) / 2,
                            (logical.height() - launch::designDesktop.height()) / 2);
        const QRect desktop(origin, launch::designDesktop);
        f.panel.placeBeside(desktop, available);
        EXPECT_FALSE(f.panel.geometry().intersects(desktop));
        EXPECT_TRUE(available.contains(f.panel.geometry()));
    }
}

TEST(KeptSupports, TheChoicesAreThereAtTheNextStart) {
    QTemporaryDir folder;
    // Must come before the settings are first opened, as QSettings objects that already exist keep
    // their old path. The new folder is empty, which is why the first load gives the defaults.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    EXPECT_EQ(kept_supports::load(), SupportSettings{});
    const SupportSettings chosen{Theme::GreenOnBlack, true, true};
    kept_supports::save(chosen);
    EXPECT_EQ(kept_supports::load(), chosen);
    // Both switches go from true to false, so a false must overwrite what was saved before.
    kept_supports::save({Theme::Cream, false, false});
    EXPECT_EQ(kept_supports::load(), (SupportSettings{Theme::Cream, false, false}));
}

// A teacher's link chose yellow on black and the UD face for this start; the pupil turns on
// the universal colours, then chooses cream: each is used at once, and only what the pupil
// chose is kept.
TEST(ChosenSupports, KeepsWhatThePupilChoseNotWhatTheLinkDid) {
    const ThemeReset reset;
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    kept_supports::save({Theme::Grey, false, false});
    const SupportChoice link{Theme::YellowOnBlack, std::nullopt, true};
    // The nullopt lets the kept value through: Grey, false, false under the link becomes
    // YellowOnBlack, false, true.
    ChosenSupports supports(link.over(kept_supports::load()));
    EXPECT_EQ(supports.inUse(), (SupportSettings{Theme::YellowOnBlack, false, true}));

    // Only the universal colours differ from what was in use, so only they are kept; Grey and the
    // false for the UD face stay.
    supports.choose({Theme::YellowOnBlack, true, true});
    EXPECT_EQ(theme_colours::current(), (SupportSettings{Theme::YellowOnBlack, true, true}));
    EXPECT_EQ(kept_supports::load(), (SupportSettings{Theme::Grey, true, false}));

    // Now only the theme differs: Cream replaces Grey, and the link's UD face is still not kept.
    supports.choose({Theme::Cream, true, true});
    EXPECT_EQ(theme_colours::current().theme, Theme::Cream);
    EXPECT_EQ(kept_supports::load(), (SupportSettings{Theme::Cream, true, false}));
}

} // namespace
