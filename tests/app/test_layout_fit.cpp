#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/design/Fonts.h"
#include "support/FakeServices.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Every caption and label text of every screen fits its control at its font, measured with
// the real fonts, so nothing is cut off anywhere.
TEST(LayoutFit, EveryTextFitsItsControl) {
    FakeServices services;
    ScreenRegistry screens(services);
    for (int n = 1; n <= screenCount; ++n) {
        AppScreen& screen = screens.screen(screenAt(n));
        screen.show();
        for (QPushButton* button : screen.findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style reports the area left for the caption once frame and padding are taken
            // off, which is narrower than the button. The option must carry the button's state and
            // text first, as the style works from it. Height is compared with the whole button
            // instead.
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width())
                << screen.name().toStdString() << " " << button->objectName().toStdString() << " \""
                << button->text().toStdString() << "\"";
            EXPECT_LE(metrics.height(), button->height()) << button->objectName().toStdString();
        }
        for (QLabel* label : screen.findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
                << screen.name().toStdString() << " " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\"";
            EXPECT_LE(metrics.height(), room.height()) << label->objectName().toStdString();
        }
        // Hidden again so that the screens do not pile up while the loop runs.
        screen.hide();
    }
}

// The faces the screens name are drawn with the Ume faces.
TEST(LayoutFit, ScreenFontsResolveToTheUmeFaces) {
    struct Case {
        ScreenId screen;
        const char* control;
        const char* family;
    };
    FakeServices services;
    ScreenRegistry screens(services);
    for (const Case& c : {Case{ScreenId::Title, "titleLabel", "Ume P Mincho"},
                          Case{ScreenId::MainMenu, "titleLabel", "Ume Gothic"},
                          Case{ScreenId::MainMenu, "bibliographyLabel", "Ume P Gothic"},
                          Case{ScreenId::MainMenu, "firstPeriodButton", "Ume P Mincho"},
                          Case{ScreenId::FormulaMenu, "machinButton", "Ume P Gothic"}}) {
        auto* control =
            screens.screen(c.screen).findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control) << c.control;
        // QFontInfo tells which font was matched on this machine, whereas the control's own font
        // would only repeat the family asked for and hide a substitution.
        EXPECT_EQ(QFontInfo(control->font()).family(), QString::fromLatin1(c.family)) << c.control;
    }
}

// The face chosen while a screen is shown: its labels and buttons are drawn in the new face at
// once, each label still fitting; and back again, at the sizes they were made with.
TEST(LayoutFit, AFaceChosenDuringTheProgramAppliesAtOnce) {
    if (qgetenv("ENKAN_FONT") == "ud")
        GTEST_SKIP() << "starts in the Ume faces";
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& menu = screens.screen(ScreenId::MainMenu);
    menu.show();
    auto* title = menu.findChild<QLabel*>(QStringLiteral("titleLabel"));
    auto* button = menu.findChild<QPushButton*>(QStringLiteral("firstPeriodButton"));
    ASSERT_TRUE(title && button);
    const double designSize = title->font().pointSizeF();
    const QImage before = title->grab().toImage();

    // Twice: Qt keeps what it found for a font across one change only.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(fonts::use(true));
        EXPECT_EQ(QFontInfo(title->font()).family(), QStringLiteral("BIZ UDGothic"));
        EXPECT_EQ(QFontInfo(button->font()).family(), QStringLiteral("BIZ UDPGothic"));
        EXPECT_NE(title->grab().toImage(), before);
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()),
                  title->contentsRect().width());
        // A screen made after the change is in the new face from the start.
        auto* machin = screens.screen(ScreenId::FormulaMenu)
                           .findChild<QWidget*>(QStringLiteral("machinButton"));
        EXPECT_EQ(QFontInfo(machin->font()).family(), QStringLiteral("BIZ UDPGothic"));

        ASSERT_TRUE(fonts::use(false));
        EXPECT_EQ(QFontInfo(title->font()).family(), QStringLiteral("Ume Gothic"));
        EXPECT_EQ(QFontInfo(machin->font()).family(), QStringLiteral("Ume P Gothic"));
        EXPECT_EQ(title->font().pointSizeF(), designSize);
        EXPECT_EQ(title->grab().toImage(), before);
    }
    menu.hide();
}

} // namespace

// Run with ENKAN_FONT=ud (ctest does): the faces the screens name are then drawn with the
// universal-design faces.
TEST(LayoutFit, UdFaceTakesThePlaceOfEveryScreenFace) {
    if (qgetenv("ENKAN_FONT") != "ud")
        GTEST_SKIP() << "only with ENKAN_FONT=ud";
    FakeServices services;
    ScreenRegistry screens(services);
    for (const auto& [screen, control, family] :
         {std::tuple{ScreenId::Title, "titleLabel", "BIZ UDPGothic"},
          std::tuple{ScreenId::MainMenu, "titleLabel", "BIZ UDGothic"},
          std::tuple{ScreenId::MainMenu, "firstPeriodButton", "BIZ UDPGothic"},
          std::tuple{ScreenId::FormulaMenu, "machinButton", "BIZ UDPGothic"}}) {
        auto* widget = screens.screen(screen).findChild<QWidget*>(QString::fromLatin1(control));
        ASSERT_TRUE(widget) << control;
        EXPECT_EQ(QFontInfo(widget->font()).family(), QString::fromLatin1(family)) << control;
    }
}
