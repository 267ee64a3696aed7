// Every line of every lesson fits inside its surface at 11 points in the program's default
// face, and every screenful fits in the surface's height: measured with the real font, step
// by step as Next prints them.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "lessons/LessonScreen.h"
#include "platform/design/Fonts.h"
#include "platform/design/Twips.h"
#include "support/FakeServices.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The widest line met so far, with its text and step, for the summary printed at the end.
struct Extent {
    double width = 0; // pixels
    QString line;
    int step = 0;
};

class LessonFit : public testing::TestWithParam<ScreenId> {};

TEST_P(LessonFit, EveryLineAndEveryScreenfulFitsTheSurface) {
    FakeServices services;
    ScreenRegistry screens(services);
    auto& lesson = static_cast<LessonScreen&>(screens.screen(GetParam()));
    lesson.show();
    PictureSurface& surface = lesson.picture();
    auto* next = lesson.findChild<QPushButton*>(QStringLiteral("nextButton"));
    ASSERT_TRUE(next);

    const QSize room = surface.innerSize();
    Extent widest;
    double tallest = 0;
    int steps = 0;
    // Next through every step; past the last one it leaves the lesson.
    for (int k = 1;; ++k) {
        next->click();
        if (lesson.pageNumber() != k)
            break;
        steps = k;
        SCOPED_TRACE(testing::Message() << lesson.name().toStdString() << " step " << k);
        const QFont font = surface.currentFont();
        // The design's face, or the universal-design face that takes its place.
        ASSERT_EQ(QFontInfo(font).family(), fonts::defaultFont().family());
        ASSERT_EQ(surface.fontSize(), 11.0);
        QImage image = surface.image();
        const QFontMetricsF metrics(font, &image);
        const QRawFont raw = QRawFont::fromFont(font);

        for (const PrintedLine& line : surface.printedLines()) {
            double x = 0;
            double ink = 0;
            QString whole;
            for (const PrintedRun& run : line) {
                for (const char32_t c : run.text.toUcs4())
                    EXPECT_TRUE(raw.supportsCharacter(c))
                        << "U+" << std::hex << static_cast<unsigned>(c)
                        << " is drawn in another face";
                ink = std::max(ink, x + metrics.tightBoundingRect(run.text).right());
                x += metrics.horizontalAdvance(run.text);
                whole += run.text;
            }
            const double width = std::max(x, ink);
            EXPECT_LE(width, room.width()) << "cut off: " << whole.toStdString();
            if (width > widest.width)
                widest = {width, whole, k};
        }
        // The print position stands below the last line printed.
        const double bottom = twips::toPixelsF(surface.currentPosition().y());
        EXPECT_LE(bottom, room.height()) << surface.printedLines().size() << " lines";
        tallest = std::max(tallest, bottom);
    }
    std::printf("%s: %d steps; widest line %.1f of %d px (step %d: %s); tallest screenful %.1f of "
                "%d px\n",
                qPrintable(lesson.name()), steps, widest.width, room.width(), widest.step,
                qPrintable(widest.line), tallest, room.height());
    EXPECT_GT(steps, 0);
    for (int n = 1; n <= screenCount; ++n)
        if (AppScreen* s = screens.existing(screenAt(n)))
            s->hide();
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonFit,
                         testing::Values(ScreenId::FirstPeriod, ScreenId::SecondPeriod,
                                         ScreenId::ThirdPeriod),
                         [](const testing::TestParamInfo<ScreenId>& param) {
                             // The screen's name becomes the end of the test's name, so it must be
                             // unique and made of characters that googletest accepts there.
                             return screenDesign(param.param).name.toStdString();
                         });

} // namespace
