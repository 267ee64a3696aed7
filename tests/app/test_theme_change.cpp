// A theme chosen in the middle of a run: what is drawn, the labels, the screen and its
// buttons take the new colours at once, and the run goes on in them.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/ThemeColours.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<QRgb, int> coloursOf(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    return counts;
}

QImage shot(QWidget& widget) {
    QApplication::processEvents();
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

struct ThemeReset {
    ~ThemeReset() { theme_colours::use({}); }
};

TEST(ThemeChange, AMonteCarloRunTakesTheNewColoursAtOnceAndGoesOnInThem) {
    const ThemeReset reset;
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& screen = screens.screen(ScreenId::MonteCarlo);
    screen.show();
    auto* figure = screen.findChild<PictureSurface*>(QStringLiteral("picture"));
    ASSERT_TRUE(figure);

    const SupportSettings reversed{Theme::WhiteOnBlack, true, false};
    const theme_colours::Colours colours = theme_colours::coloursOf(reversed);
    std::map<QRgb, int> atChange, atEnd;
    services.inputAnswers = {QStringLiteral("2000")};
    services.onPump = [&](int k) {
        if (k == 5) {
            theme_colours::use(reversed);
            atChange = coloursOf(shot(*figure));
        }
    };
    screen.findChild<QPushButton*>(QStringLiteral("experimentButton"))->click();
    services.onPump = nullptr;
    atEnd = coloursOf(shot(*figure));

    for (const auto* seen : {&atChange, &atEnd}) {
        ASSERT_FALSE(seen->empty());
        // The ground is black, nothing of the design's white or red or green is left, and
        // the points inside and outside are in the theme's two colours.
        const auto ground = std::max_element(seen->begin(), seen->end(),
                                             [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(ground->first, colours.ground);
        EXPECT_EQ(seen->count(0xFFFFFFFF), 0U);
        EXPECT_EQ(seen->count(0xFFFF0000), 0U);
        EXPECT_EQ(seen->count(0xFF008000), 0U);
        EXPECT_GT(seen->count(colours.numbers[12]), 0U);
        EXPECT_GT(seen->count(colours.numbers[2]), 0U);
    }
    EXPECT_GT(atEnd.at(colours.numbers[12]), atChange.at(colours.numbers[12]));

    // The labels and the buttons' text follow too.
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_NE(label->palette().color(QPalette::WindowText).rgb(), 0xFF000000U);
    }
    const QPalette buttons =
        screen.findChild<QPushButton*>(QStringLiteral("experimentButton"))->palette();
    EXPECT_EQ(buttons.color(QPalette::Active, QPalette::ButtonText).rgb(), colours.text);

    // And back: the design's colours again.
    theme_colours::use({});
    const std::map<QRgb, int> back = coloursOf(shot(*figure));
    EXPECT_GT(back.count(0xFFFF0000), 0U);
    EXPECT_GT(back.count(0xFF008000), 0U);
    EXPECT_EQ(back.count(colours.numbers[12]), 0U);
}

} // namespace

namespace {

// The design's theme leaves Qt's own colours as the system gives them; a soft ground
// becomes the windows' and the fields' ground.
TEST(ThemeChange, TheDesignsThemeKeepsQtsPaletteAndASoftGroundTakesItsWindows) {
    const QPalette system = QApplication::palette();
    EXPECT_EQ(theme_colours::paletteOf(theme_colours::coloursOf({}), system), system);
    const theme_colours::Colours cream = theme_colours::coloursOf({Theme::Cream});
    const QPalette soft = theme_colours::paletteOf(cream, system);
    EXPECT_EQ(soft.color(QPalette::Window).rgb(), cream.ground);
    EXPECT_EQ(soft.color(QPalette::Base).rgb(), cream.ground);
    EXPECT_EQ(soft.color(QPalette::WindowText).rgb(), 0xFF000000U);
}

} // namespace
