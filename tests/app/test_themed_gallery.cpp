// The gallery rendered in each theme, measured from its pixels: a reversed theme shows every
// scene light on dark, each text colour at 7 : 1 or more against the ground; with the
// universal colours the experiments' two kinds of points and needles stay apart for eyes
// with protanopia and deuteranopia (simulated on the pixels).
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/design/ThemeColours.h"
#include "support/Contrast.h"
#include "support/FakeServices.h"
#include "support/GalleryRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

using colour_measures::contrast;
using colour_measures::Inked;
using colour_measures::inkedColours;
using colour_measures::Linear;
using colour_measures::linearOf;
using colour_measures::luminance;
using colour_measures::pixelCounts;

// CIE L*a*b* of a linear sRGB colour (D65).
std::array<double, 3> lab(const Linear& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double difference(const Linear& a, const Linear& b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Viénot, Brettel and Mollon (1999): what a dichromat sees, in linear RGB.
using Simulation = std::array<std::array<double, 3>, 3>;
const Simulation protanopia{
    {{0.11238, 0.88762, 0.0}, {0.11238, 0.88762, 0.0}, {0.00401, -0.00401, 1.0}}};
const Simulation deuteranopia{
    {{0.29275, 0.70725, 0.0}, {0.29275, 0.70725, 0.0}, {-0.02234, 0.02234, 1.0}}};

Linear seenWith(const Simulation& m, QRgb rgb) {
    const Linear c = linearOf(rgb);
    Linear out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

// Renders the gallery with these supports into `out`.
void renderThemed(const QString& out, const QString& theme, const QString& colours) {
    ASSERT_TRUE(renderGallery(
        out, {{QStringLiteral("ENKAN_THEME"), theme}, {QStringLiteral("ENKAN_COLOURS"), colours}}));
}

// The colour numbers of the runs a scene printed, from the gallery's text beside it.
std::set<int> printedColours(const QString& textFile) {
    QFile file(textFile);
    std::set<int> numbers;
    if (!file.open(QIODevice::ReadOnly))
        return numbers;
    static const QRegularExpression run(QStringLiteral("\\((\\d+)\\) \""));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = run.globalMatch(text); match.hasNext();)
        numbers.insert(match.next().captured(1).toInt());
    return numbers;
}

// The scenes of the lessons, a formula with its picture, each experiment mid-run, the proof
// and the reading view with a sentence being read.
const char* const measuredScenes[] = {
    "first-period_step03",
    "second-period_step02",
    "third-period_step02",
    "machin-calculated",
    "inscribed-polygon_auto_mid_hexagon",
    "monte-carlo_mid_300",
    "buffon-needle_mid_60",
    "proof-first-page",
    "proof-second-page",
    "main-menu",
    "reading_first-period_step01_largest_reading",
};

TEST(ThemedGallery, EveryTextColourOfAReversedThemeStandsAtSevenToOneOnItsGround) {
    for (const Theme theme : {Theme::WhiteOnBlack, Theme::YellowOnBlack, Theme::GreenOnBlack}) {
        for (const bool universal : {false, true}) {
            const SupportSettings settings{theme, universal, false};
            const QString name = support_names::themeName(theme);
            SCOPED_TRACE(name.toStdString() + (universal ? " universal" : ""));
            QTemporaryDir out;
            renderThemed(out.path(), name, support_names::universalColoursName(universal));
            const theme_colours::Colours colours = theme_colours::coloursOf(settings);
            for (const char* scene : measuredScenes) {
                SCOPED_TRACE(scene);
                const QString base = QDir(out.path()).filePath(QString::fromLatin1(scene));
                const QImage image(base + QStringLiteral(".png"));
                ASSERT_FALSE(image.isNull());
                const std::map<QRgb, int> counts = pixelCounts(image);
                // Reversed throughout: the ground is the theme's, and light pixels are few.
                const auto ground = std::max_element(
                    counts.begin(), counts.end(),
                    [](const auto& a, const auto& b) { return a.second < b.second; });
                EXPECT_EQ(ground->first, colours.ground);
                long light = 0, all = 0;
                for (const auto& [rgb, count] : counts) {
                    all += count;
                    if (luminance(linearOf(rgb)) > 0.5)
                        light += count;
                }
                EXPECT_LT(static_cast<double>(light) / static_cast<double>(all), 0.15);
                // Each printed colour is there in its theme colour, at 7 : 1 or more.
                for (const int number : printedColours(base + QStringLiteral(".txt"))) {
                    const QRgb shown = colours.numbers.at(static_cast<std::size_t>(number));
                    SCOPED_TRACE(number);
                    EXPECT_GT(counts.count(shown), 0U);
                    EXPECT_GE(contrast(shown, colours.ground), 7.0);
                }
                // So is every colour number that colours many pixels (labels, figures).
                for (std::size_t n = 0; n < 16; ++n) {
                    const auto at = counts.find(colours.numbers[n]);
                    if (n == 7 || colours.numbers[n] == colours.ground || at == counts.end() ||
                        at->second < 30)
                        continue;
                    EXPECT_GE(contrast(colours.numbers[n], colours.ground), 7.0) << n;
                }
            }
        }
    }
}

// The smallest difference, under protanopia and deuteranopia, between the experiment's two
// kinds of marks (colour numbers 12 and 2) as the scene shows them, and between each and
// the ground.
double leastDifference(const QImage& image, QRgb first, QRgb second, QRgb ground) {
    const std::map<QRgb, int> counts = pixelCounts(image);
    EXPECT_GT(counts.count(first), 0U);
    EXPECT_GT(counts.count(second), 0U);
    double least = 1e9;
    for (const Simulation* eyes : {&protanopia, &deuteranopia}) {
        least = std::min(least, difference(seenWith(*eyes, first), seenWith(*eyes, second)));
        least = std::min(least, difference(seenWith(*eyes, first), seenWith(*eyes, ground)) * 2);
        least = std::min(least, difference(seenWith(*eyes, second), seenWith(*eyes, ground)) * 2);
    }
    return least;
}

TEST(ThemedGallery, UniversalColoursKeepTheExperimentsMarksApartForRedGreenDichromats) {
    for (const Theme theme : {Theme::Standard, Theme::WhiteOnBlack, Theme::Cream}) {
        const QString name = support_names::themeName(theme);
        SCOPED_TRACE(name.toStdString());
        for (const bool universal : {false, true}) {
            QTemporaryDir out;
            renderThemed(out.path(), name, support_names::universalColoursName(universal));
            const theme_colours::Colours colours = theme_colours::coloursOf({theme, universal});
            for (const char* scene : {"monte-carlo_mid_300", "buffon-needle_mid_60"}) {
                SCOPED_TRACE(scene);
                const QImage image(QDir(out.path()).filePath(QString::fromLatin1(scene)) +
                                   QStringLiteral(".png"));
                ASSERT_FALSE(image.isNull());
                const double least =
                    leastDifference(image, colours.numbers[12], colours.numbers[2], colours.ground);
                // The design's red and green come close for one of the two; the universal
                // colours stay far apart for both (ΔE*ab).
                if (universal)
                    EXPECT_GE(least, 40.0);
                else
                    EXPECT_LT(least, 40.0);
            }
        }
    }
}

// The polygon screen's labels stand on the design's grey, and its buttons are disabled until
// a run may begin or end: in a reversed theme each text stays at 7 : 1 or more on the ground
// it stands on, disabled buttons' text among them.
TEST(ThemedGallery, LabelsOnGreyAndDisabledButtonsOfAReversedThemeStandAtSevenToOne) {
    FakeServices services;
    ScreenRegistry screens(services);
    AppScreen& polygon = screens.screen(ScreenId::InscribedPolygon);
    polygon.show();
    for (const Theme theme : {Theme::WhiteOnBlack, Theme::YellowOnBlack, Theme::GreenOnBlack}) {
        SCOPED_TRACE(support_names::themeName(theme).toStdString());
        theme_colours::use({theme, false, false});
        int labels = 0, disabled = 0;
        for (QLabel* label : polygon.findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            if (label->text().trimmed().isEmpty())
                label->setText(QStringLiteral("正６角形　３．０００")); // as a run fills it
            SCOPED_TRACE(label->objectName().toStdString());
            const Inked inked = inkedColours(label->grab().toImage());
            EXPECT_LT(luminance(linearOf(inked.ground)), 0.1) << "a dark ground";
            EXPECT_GE(contrast(inked.ink, inked.ground), 7.0);
            ++labels;
        }
        for (QPushButton* button : polygon.findChildren<QPushButton*>()) {
            if (button->isEnabled() || !button->isVisible())
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            const Inked inked = inkedColours(button->grab().toImage());
            EXPECT_GE(contrast(inked.ink, inked.ground), 7.0)
                << std::hex << inked.ink << " on " << inked.ground;
            ++disabled;
        }
        // The screen as it opens: its labels, and the buttons that wait for a run.
        EXPECT_GE(labels, 3);
        EXPECT_GE(disabled, 1);
    }
    theme_colours::use({});
    polygon.hide();
}

} // namespace
