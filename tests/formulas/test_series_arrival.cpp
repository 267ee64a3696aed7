// Every arrival at a series screen starts afresh: an empty surface, empty labels, Stop
// disabled, Next enabled and Calculate disabled, whichever button was used to leave.
#include "FormulaTesting.h"

class SeriesArrivalTest : public FormulaScreenTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(SeriesArrivalTest, ReturningShowsAFreshScreen) {
    const char* leaveBy = GetParam(); // Command3 Menu, Command4 Back
    FormulaScreen& wallis = open(ScreenId::Form15);
    EXPECT_FALSE(button(wallis, "Command6").isEnabled()); // Stop
    button(wallis, "Command5").click();
    EXPECT_FALSE(button(wallis, "Command5").isEnabled());
    EXPECT_TRUE(button(wallis, "Command2").isEnabled());
    EXPECT_FALSE(button(wallis, "Command6").isEnabled());

    button(wallis, leaveBy).click();
    EXPECT_TRUE(button(wallis, "Command5").isEnabled());
    EXPECT_FALSE(button(wallis, "Command2").isEnabled());
    open(ScreenId::Form15);
    EXPECT_TRUE(wallis.picture1().printedLines().empty());
    EXPECT_EQ(inkPixels(wallis.picture1()), 0);
    for (const char* name : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(label(wallis, name).caption(), QString()) << name;
    EXPECT_FALSE(button(wallis, "Command6").isEnabled());
    EXPECT_TRUE(button(wallis, "Command1").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(MenuAndBack, SeriesArrivalTest, testing::Values("Command3", "Command4"));
