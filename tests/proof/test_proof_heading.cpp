// The heading that the proof's first page prints each time it is shown.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/QBColor.h"
#include "support/FakeServices.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void click(ScreenRegistry& screens, const char* button) {
    screens.current()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

struct Ink {
    int lightBlue = 0;
    int black = 0;
    int lowest = -1; // the lowest row, in device pixels, that is not white
};

Ink inkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink.lightBlue += c == qbColor(9);
            ink.black += c == qbColor(0);
            if (c != Qt::white)
                ink.lowest = y;
        }
    }
    return ink;
}

// Reached from the main menu, left for the second page and shown again: the surface holds
// the heading once, as on the first arrival, in light blue and then black at 12 points.
TEST(ProofHeading, PrintedOnceEachTimeThePageIsShown) {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.screen(ScreenId::MainMenu).show();
    click(screens, "proofButton");
    ASSERT_EQ(screens.current()->id(), ScreenId::ProofFirstPage);
    auto* surface = screens.current()->findChild<PictureSurface*>(QStringLiteral("picture"));
    ASSERT_TRUE(surface);
    const QImage first = surface->image();

    click(screens, "nextButton");
    ASSERT_EQ(screens.current()->id(), ScreenId::ProofSecondPage);
    click(screens, "backButton");
    ASSERT_EQ(screens.current()->id(), ScreenId::ProofFirstPage);

    const std::vector<PrintedLine> heading{
        {},
        {{QStringLiteral("　　「πは無理数である。」ことの証明"), 9, 12}},
        {},
        {{QStringLiteral("　［証明］(背理法)"), 0, 12}},
    };
    EXPECT_EQ(surface->printedLines(), heading);
    EXPECT_TRUE(surface->image() == first) << "the drawing differs from the first arrival";

    const Ink ink = inkOf(first);
    EXPECT_GT(ink.lightBlue, 0);
    EXPECT_GT(ink.black, 0);
    // The four lines stand above the first formula, whose box begins 1080 twips down.
    const auto* formula = surface->findChild<QWidget*>(QStringLiteral("derivativeNotation"));
    ASSERT_TRUE(formula);
    EXPECT_LT(ink.lowest, (formula->y() - surface->innerOrigin().y()) * first.devicePixelRatio());
}

} // namespace
