// Calculate on an arctangent screen: the finished chime with the click, π under the
// explanation in large light red, and one calculation per visit; Menu and Back put the
// buttons back, and Back (or a surface that keeps nothing) leaves it blank.
#include "FormulaTesting.h"

namespace {

const QString resultLine = QStringLiteral("　　　　π＝ 3.14159265358979 ");

struct Buttons {
    bool next;
    bool calculate;
    bool others; // Exit, Menu, Back
    bool operator==(const Buttons&) const = default;
};

void PrintTo(const Buttons& b, std::ostream* os) {
    *os << "next " << b.next << " calculate " << b.calculate << " others " << b.others;
}

} // namespace

class ArctanScreenTest : public FormulaScreenTest {
protected:
    Buttons buttons(Screen& s) {
        const bool others = button(s, "exitButton").isEnabled() &&
                            button(s, "menuButton").isEnabled() &&
                            button(s, "backButton").isEnabled();
        return {button(s, "nextButton").isEnabled(), button(s, "calculateButton").isEnabled(),
                others};
    }
};

TEST_F(ArctanScreenTest, CalculatePrintsPiInLightRedAfterTwoBlankLines) {
    FormulaScreen& vega = open(ScreenId::Vega);
    EXPECT_EQ(buttons(vega), (Buttons{true, false, true}));
    button(vega, "nextButton").click();
    EXPECT_EQ(buttons(vega), (Buttons{false, true, true}));

    // The pointer is the hourglass while the chime starts, before the value is computed.
    int pointerAtChime = -1;
    auto record = services.fakeAudio().onStart;
    services.fakeAudio().onStart = [&](const QString& owner, const QString& file) {
        pointerAtChime = vega.mousePointer();
        record(owner, file);
    };
    services.clearLog();
    button(vega, "calculateButton").click();

    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Vega Finish")});
    EXPECT_EQ(pointerAtChime, 13);
    EXPECT_EQ(vega.mousePointer(), 0);
    const auto& lines = vega.picture().printedLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[10].at(0).colour, 2); // the click hint, last line of the explanation
    EXPECT_TRUE(lines[11].empty());
    EXPECT_TRUE(lines[12].empty());
    EXPECT_EQ(lines[13], (PrintedLine{{resultLine, 12, 15}}));
    EXPECT_EQ(buttons(vega), (Buttons{false, false, true}));
}

TEST_F(ArctanScreenTest, MenuKeepsTheResultForTheNextVisitAndNextPrintsAfresh) {
    FormulaScreen& vega = open(ScreenId::Vega);
    button(vega, "nextButton").click();
    button(vega, "calculateButton").click();
    const QStringList shown = printedTexts(vega.picture());

    button(vega, "menuButton").click();
    EXPECT_EQ(screens.current()->id(), ScreenId::MainMenu);
    EXPECT_EQ(buttons(vega), (Buttons{true, false, true}));
    open(ScreenId::Vega);
    EXPECT_EQ(printedTexts(vega.picture()), shown);
    EXPECT_GT(inkPixels(vega.picture()), 0);

    button(vega, "nextButton").click();
    EXPECT_EQ(vega.picture().printedLines().size(), 11u);
    EXPECT_EQ(buttons(vega), (Buttons{false, true, true}));
}

TEST_F(ArctanScreenTest, BackClearsTheSurface) {
    FormulaScreen& vega = open(ScreenId::Vega);
    button(vega, "nextButton").click();
    button(vega, "calculateButton").click();
    services.clearLog();

    button(vega, "backButton").click();
    EXPECT_EQ(services.cues(), QStringList{QStringLiteral("Vega Button")});
    EXPECT_EQ(screens.current()->id(), ScreenId::FormulaMenu);
    EXPECT_EQ(buttons(vega), (Buttons{true, false, true}));
    open(ScreenId::Vega);
    EXPECT_TRUE(vega.picture().printedLines().empty());
    EXPECT_EQ(inkPixels(vega.picture()), 0);
}

// Rutherford's surface keeps nothing, so even Menu brings the student back to a blank one.
TEST_F(ArctanScreenTest, RutherfordComesBackBlankAfterMenu) {
    FormulaScreen& rutherford = open(ScreenId::Rutherford);
    button(rutherford, "nextButton").click();
    button(rutherford, "calculateButton").click();
    ASSERT_FALSE(rutherford.picture().printedLines().empty());

    button(rutherford, "menuButton").click();
    open(ScreenId::Rutherford);
    EXPECT_TRUE(rutherford.picture().printedLines().empty());
    EXPECT_EQ(inkPixels(rutherford.picture()), 0);
    EXPECT_EQ(buttons(rutherford), (Buttons{true, false, true}));
}

// Machin's screen, the narrowest, has a toolbar of its own; its buttons work like the others'.
TEST_F(ArctanScreenTest, MachinCalculatesOnceAndMenuPutsItsButtonsBack) {
    FormulaScreen& machin = open(ScreenId::Machin);
    button(machin, "nextButton").click();
    button(machin, "calculateButton").click();
    EXPECT_EQ(printedTexts(machin.picture()).last(), resultLine);
    EXPECT_FALSE(button(machin, "calculateButton").isEnabled());

    button(machin, "menuButton").click();
    EXPECT_EQ(screens.current()->id(), ScreenId::MainMenu);
    EXPECT_TRUE(button(machin, "nextButton").isEnabled());
    EXPECT_FALSE(button(machin, "calculateButton").isEnabled());
}
