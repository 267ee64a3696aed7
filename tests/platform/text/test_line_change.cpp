// What of a line of text is painted again when it changes: found from the advances of its
// characters, compared here with Qt's measure of the same texts.
#include "platform/design/Fonts.h"
#include "platform/text/CharacterLayouts.h"
#include "platform/text/LineChange.h"

#include <QFontMetricsF>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QRect area(10, 4, 300, 20);

struct Lines : ::testing::Test {
    QFont font = fonts::named(fonts::pGothic, 12);
    CharacterLayouts characters{font};
    QFontMetricsF metrics{font};
    double width(const QString& text) const { return metrics.horizontalAdvance(text); }
};

TEST_F(Lines, AnUnchangedTextPaintsNothingAgain) {
    for (const bool left : {true, false}) {
        const LineChange change(characters, area, left);
        EXPECT_TRUE(
            change.changedArea(QStringLiteral("正 3角形"), QStringLiteral("正 3角形"), false)
                .isEmpty());
        EXPECT_TRUE(change.changedArea(QString(), QString(), true).isEmpty());
    }
}

// Left-aligned text keeps its beginning: only from the first changed character on is painted
// again, as far as the longer of the two texts reaches.
TEST_F(Lines, LeftAlignedTextIsPaintedAgainFromItsFirstChange) {
    const LineChange change(characters, area, true);
    struct Case {
        QString painted, now;
        qsizetype same; // characters the same at the beginning
    };
    const Case cases[] = {
        {QStringLiteral("πの近似値＝3.14159"), QStringLiteral("πの近似値＝3.14160"), 11},
        {QStringLiteral("試行回数 12345 回"), QStringLiteral("試行回数 123 回"), 8},
        {QStringLiteral("正 3角形"), QStringLiteral("正 1000角形"), 2},
        {QString(), QStringLiteral("3.1"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toStdString());
        const QRect changed = change.changedArea(c.painted, c.now, false);
        const double first = area.left() + width(c.now.left(c.same));
        const double end = area.left() + std::max(width(c.now), width(c.painted));
        EXPECT_LE(changed.left(), first);
        EXPECT_GT(changed.left(), first - 12); // a margin for the glyphs' overhang, no more
        EXPECT_GE(changed.right() + 1, end);
        EXPECT_EQ(changed.top(), area.top());
        EXPECT_EQ(changed.height(), area.height());
        EXPECT_TRUE(area.contains(changed));
    }
}

TEST_F(Lines, CentredTextIsPaintedAgainWhollyWhenItsWidthChanges) {
    const LineChange change(characters, area, false);
    EXPECT_EQ(change.changedArea(QStringLiteral("正 3角形"), QStringLiteral("正 10角形"), false),
              area);
    // The same width: the characters stay in place, and only the changed one is painted again.
    const QRect digit =
        change.changedArea(QStringLiteral("正 3角形"), QStringLiteral("正 4角形"), false);
    ASSERT_FALSE(digit.isEmpty());
    EXPECT_LT(digit.width(), area.width() / 3);
    const double start = area.left() + (area.width() - width(QStringLiteral("正 4角形"))) / 2;
    EXPECT_LE(digit.left(), start + width(QStringLiteral("正 ")));
    EXPECT_GE(digit.right() + 1, start + width(QStringLiteral("正 4")));
}

TEST_F(Lines, TheFirstChangedPixelIsWhereTheTextsFirstDiffer) {
    const LineChange left(characters, area, true);
    const QRect pixel =
        left.firstChangedPixel(QStringLiteral("試行回数 12"), QStringLiteral("試行回数 13"));
    EXPECT_EQ(pixel.size(), QSize(1, 1));
    EXPECT_NEAR(pixel.left(), area.left() + width(QStringLiteral("試行回数 1")), 1.0);
    EXPECT_TRUE(area.contains(pixel));
    // A change beyond the area's end asks for its last pixel.
    const QString longText(60, QChar(u'８'));
    EXPECT_EQ(left.firstChangedPixel(longText, longText + u'９').left(), area.right());
}

// Text drawn character by character is painted again only on the lines the ink of the changed
// characters, before and after, may reach: a digit leaves the lines above and below it, a
// character reaching higher or lower takes them in. The first changed pixel lies in what is
// painted, and text drawn otherwise is painted again on every line.
TEST_F(Lines, TextDrawnByCharacterIsPaintedAgainOnTheLinesItsInkReaches) {
    const QRect tall(10, 4, 300, 40);
    struct Case {
        QString painted, now;
        bool left;
        QString changedPainted, changedNow; // the characters that changed, before and after
    };
    const Case cases[] = {
        {QStringLiteral("正 3角形"), QStringLiteral("正 4角形"), false, QStringLiteral("3"),
         QStringLiteral("4")},
        {QStringLiteral("π＝ 3.1415"), QStringLiteral("π＝ 3.1416"), true, QStringLiteral("5"),
         QStringLiteral("6")},
        // A new width moves the rest of the line: all of it from the change on.
        {QStringLiteral("x.y"), QStringLiteral("xÅgy"), true, QStringLiteral(".y"),
         QStringLiteral("Ågy")},
        {QStringLiteral("3.1"), QString(), true, QStringLiteral("3.1"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toStdString());
        const LineChange change(characters, tall, c.left);
        const QRect cut = change.changedArea(c.painted, c.now, true);
        const QRect whole = change.changedArea(c.painted, c.now, false);
        EXPECT_EQ(whole.top(), tall.top());
        EXPECT_EQ(whole.height(), tall.height());
        EXPECT_EQ(cut.left(), whole.left());
        EXPECT_EQ(cut.width(), whole.width());
        EXPECT_LT(cut.height(), tall.height());
        QRectF ink;
        for (const QChar ch : c.changedPainted + c.changedNow)
            ink |= characters.reach(ch);
        EXPECT_LE(cut.top(), tall.top() + std::max(0.0, ink.top()));
        EXPECT_GE(cut.bottom() + 1, tall.top() + ink.bottom());
        if (!c.now.isEmpty()) {
            EXPECT_TRUE(cut.contains(change.firstChangedPixel(c.painted, c.now)));
        }
    }
}

} // namespace
