// The three lesson screens as designed: toolbar, rule, headings and the page surface.
#include "app/ScreenRegistry.h"
#include "lessons/LessonScreen.h"
#include "platform/design/Fonts.h"
#include "platform/design/Twips.h"
#include "support/FakeServices.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One expected label: it is found by object name, and its text is decoded as UTF-8 before
// comparing. The rectangle is left, top, width, height, converted by pixels() before it is
// compared.
struct Heading {
    const char* name;
    const char* text;
    QRect twips;
    QColor colour;
};

// The expected values for one lesson screen. Only backLeft is stored for the right-hand buttons,
// because Next is expected 840 twips further right.
struct Design {
    ScreenId id;
    int backLeft;
    QRect surface; // twips
    // In the order the screen lists its lines, since the test compares them index by index.
    std::vector<LineShape> rule;
    std::vector<Heading> headings;
};

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

// SecondPeriod's rule is two overlapping pieces: 0 to 8520 and 5880 to 9720 together span 0 to
// 9720, and both must be present.
const Design designs[] = {
    {ScreenId::FirstPeriod,
     8040,
     {120, 960, 9495, 4815},
     {{QStringLiteral("toolbarRule"), {0, 360}, {9720, 360}}},
     {{"headingLabel",
       "【第Ⅰ期】　円に内接または外接する正ｎ角形の周の長さからπの近似値を求める。",
       {120, 480, 8655, 255},
       blue}}},
    {ScreenId::SecondPeriod,
     8040,
     {120, 840, 9495, 5055},
     {{QStringLiteral("toolbarRule"), {0, 360}, {8520, 360}},
      {QStringLiteral("toolbarRuleRight"), {5880, 360}, {9720, 360}}},
     {{"headingLabel",
       "【第Ⅱ期】πの無限級数や連分数からπの近似値を求める。",
       {120, 480, 6255, 255},
       blue},
      {"noteLabel", "(ｺﾝﾋﾟｭｰﾀを利用しない)", {6240, 480, 2415, 255}, red}}},
    {ScreenId::ThirdPeriod,
     8160,
     {120, 840, 9615, 5055},
     {{QStringLiteral("toolbarRule"), {0, 360}, {9840, 360}}},
     {{"headingLabel",
       "【第Ⅲ期】 πの無限級数や連分数からπの近似値を求める。",
       {120, 480, 6255, 255},
       blue},
      {"noteLabel", "(ｺﾝﾋﾟｭｰﾀを利用する)", {6360, 480, 2295, 255}, red}}},
};

// The last two numbers are a size, not a corner: {120, 480, 8655, 255} reaches from x = 120 to
// 8775 twips.
QRect pixels(const QRect& t) {
    return twips::rect(t.x(), t.y(), t.width(), t.height());
}

// One registry serves all three screens, and nothing is clicked, so each is checked in its
// starting state. A failed ASSERT ends the whole test, leaving later screens unchecked, while a
// failed EXPECT lets it go on.
TEST(LessonLayout, ScreensAreAsDesigned) {
    FakeServices services;
    ScreenRegistry screens(services);
    for (const Design& d : designs) {
        auto& screen = static_cast<LessonScreen&>(screens.screen(d.id));
        SCOPED_TRACE(screen.name().toStdString());

        struct Button {
            const char* name;
            const char* caption;
            int left;
        };
        // Lefts step by 840 twips but each button is 855 wide, so neighbours overlap by 15. With
        // backLeft 8040, Next starts at 8880 and ends at 9735.
        for (const Button& b :
             {Button{"exitButton", "終了", 0}, Button{"menuButton", "メニュー", 840},
              Button{"backButton", "戻る", d.backLeft},
              Button{"nextButton", "次へ", d.backLeft + 840}}) {
            auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(b.name));
            ASSERT_TRUE(button) << b.name;
            EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
            EXPECT_EQ(button->geometry(), pixels({b.left, 0, 855, 375})) << b.name;
            EXPECT_TRUE(button->isEnabled()) << b.name;
        }

        // The counts must agree first, as the loop indexes both lists by the same i.
        ASSERT_EQ(screen.shapes().lines().size(), d.rule.size());
        for (std::size_t i = 0; i < d.rule.size(); ++i) {
            const LineShape& line = screen.shapes().lines()[i];
            EXPECT_EQ(line.name, d.rule[i].name);
            EXPECT_EQ(line.from, d.rule[i].from);
            EXPECT_EQ(line.to, d.rule[i].to);
        }

        for (const Heading& h : d.headings) {
            auto* label = screen.findChild<QLabel*>(QString::fromLatin1(h.name));
            ASSERT_TRUE(label) << h.name;
            EXPECT_EQ(label->text(), QString::fromUtf8(h.text));
            EXPECT_EQ(label->geometry(), pixels(h.twips)) << h.name;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), h.colour) << h.name;
            // font() gives the family asked for, while QFontInfo gives the one Qt really found, so
            // a substituted face fails the next check.
            EXPECT_EQ(label->font().family(), fonts::pGothic);
            EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Ume P Gothic"));
            EXPECT_EQ(label->font().pointSizeF(), 11.25);
            EXPECT_TRUE(label->font().bold());
            // Both widths are in pixels, measured with the label's own bold font.
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                << h.name << " is cut off";
        }

        PictureSurface& surface = screen.picture();
        EXPECT_EQ(surface.objectName(), QStringLiteral("picture"));
        EXPECT_EQ(surface.geometry(), pixels(d.surface));
        EXPECT_EQ(surface.backColor(), QColor(Qt::white));
        EXPECT_FALSE(surface.autoRedraw()) << "the surface keeps no copy of its text";
        EXPECT_EQ(surface.innerOrigin(), QPoint(sunkenBorderWidth, sunkenBorderWidth));
        EXPECT_EQ(QFontInfo(surface.currentFont()).family(), fonts::defaultFamily);
        EXPECT_EQ(screen.pageNumber(), 0);
    }
}

} // namespace
