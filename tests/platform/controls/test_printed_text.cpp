// The record of what a surface printed: lines of runs, read back as the tests and screen
// readers read it.
#include "platform/controls/PrintedText.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedText, RunsGoOnTheOpenLineUntilItEnds) {
    PrintedText printed;
    EXPECT_TRUE(printed.print(QStringLiteral("π＝"), 0, 12));
    EXPECT_TRUE(printed.print(QStringLiteral("3.14"), 12, 12));
    printed.endLine();
    EXPECT_TRUE(printed.print(QStringLiteral("次"), 1, 9));
    ASSERT_EQ(printed.lines().size(), 2u);
    EXPECT_EQ(printed.lines()[0],
              (PrintedLine{{QStringLiteral("π＝"), 0, 12}, {QStringLiteral("3.14"), 12, 12}}));
    EXPECT_EQ(printed.lines()[1], (PrintedLine{{QStringLiteral("次"), 1, 9}}));
    EXPECT_EQ(printed.text(), QStringLiteral("π＝3.14\n次"));
}

// A blank line printed on its own is a line with no run, and reads as an empty text line.
TEST(PrintedText, AnEmptyTextOpensALineButAddsNoRun) {
    PrintedText printed;
    EXPECT_FALSE(printed.print(QString(), 0, 12));
    printed.endLine();
    EXPECT_FALSE(printed.print(QString(), 0, 12));
    EXPECT_TRUE(printed.print(QStringLiteral("a"), 0, 12));
    printed.endLine();
    ASSERT_EQ(printed.lines().size(), 2u);
    EXPECT_TRUE(printed.lines()[0].empty());
    EXPECT_EQ(printed.text(), QStringLiteral("\na"));
}

TEST(PrintedText, AClearSaysWhetherThereWasAnythingAndStartsANewLine) {
    PrintedText printed;
    EXPECT_FALSE(printed.clear());
    printed.print(QStringLiteral("a"), 0, 12);
    EXPECT_TRUE(printed.clear());
    EXPECT_TRUE(printed.lines().empty());
    EXPECT_EQ(printed.text(), QString());
    // The line open before the clear is not carried over.
    printed.print(QStringLiteral("b"), 0, 12);
    printed.print(QStringLiteral("c"), 0, 12);
    ASSERT_EQ(printed.lines().size(), 1u);
    EXPECT_EQ(printed.text(), QStringLiteral("bc"));
}

} // namespace
