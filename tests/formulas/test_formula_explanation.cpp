// Next prints the explanation under the formula picture: six blank lines, then who used the
// formula, the invitation, on the series screens the line to compare with, and the green
// hint to press Calculate.
#include "FormulaTesting.h"

namespace {

// The leading ideographic spaces belong to the expected text, so these strings pin down the
// indentation as well as the wording.
const QString machinOpening =
    QStringLiteral("　　　　　　マチンは1706年、上の公式を使ってπの近似値を求めました。");
const QString machinInvitation =
    QStringLiteral("　　　　　この公式を使って、パソコンでπを計算してみましょう。");
const QString machinClickHint = QStringLiteral("　　　　　【計算】をクリックしてください。");
const QString matsunagaOpening =
    QStringLiteral("　　　　　マツナガ ヨシスケは1739年、上の公式を使ってπの近似値を求めました。");
const QString invitation =
    QStringLiteral("　　　　この公式を使って、パソコンでπを計算してみましょう。");
const QString compareLine =
    QStringLiteral("　　　　正しいπの近似値 3.1415926535897932･･･ と比べてみまょう。");
const QString clickHint = QStringLiteral("　　　　【計算】をクリックしてください。");

// A blank line is a PrintedLine with no runs, so a line holding one run of empty text would not
// compare equal to it.
std::vector<PrintedLine> sixBlankLines() {
    return std::vector<PrintedLine>(6);
}

// The whole text is one run at 11 points; a line split into several runs would not match.
PrintedLine line(const QString& text, int colour) {
    return {{text, colour, 11}};
}

// Counts only U+3000 at the start: the first other character, an ASCII space included, ends the
// count, and empty text gives 0.
int leadingIdeographicSpaces(const QString& text) {
    int n = 0;
    while (n < text.size() && text[n] == u'\u3000')
        ++n;
    return n;
}

} // namespace

TEST_F(FormulaScreenTest, MachinExplanationIsPrintedInItsColoursAndEnablesCalculate) {
    FormulaScreen& machin = open(ScreenId::Machin);
    button(machin, "nextButton").click();

    std::vector<PrintedLine> expected = sixBlankLines();
    expected.push_back(line(machinOpening, 0));
    expected.push_back({});
    expected.push_back(line(machinInvitation, 0));
    expected.push_back({});
    expected.push_back(line(machinClickHint, 2));
    EXPECT_EQ(machin.picture().printedLines(), expected);
    // The hint was printed in colour 2, so 0 here shows that its green does not stay behind for
    // later printing.
    EXPECT_EQ(machin.picture().foreColor(), 0);
    EXPECT_FALSE(button(machin, "nextButton").isEnabled());
    EXPECT_TRUE(button(machin, "calculateButton").isEnabled());
    // The log is not cleared after the screen opens, so only the latest cue is compared.
    EXPECT_EQ(services.cues().last(), QStringLiteral("Machin Button"));
}

TEST_F(FormulaScreenTest, SeriesExplanationAddsTheBlueLineToCompareWith) {
    FormulaScreen& matsunaga = open(ScreenId::MatsunagaPiSquared);
    button(matsunaga, "nextButton").click();

    std::vector<PrintedLine> expected = sixBlankLines();
    expected.push_back(line(matsunagaOpening, 0));
    expected.push_back({});
    expected.push_back(line(invitation, 0));
    expected.push_back({});
    expected.push_back(line(compareLine, 1));
    expected.push_back({});
    expected.push_back(line(clickHint, 2));
    EXPECT_EQ(matsunaga.picture().printedLines(), expected);
    EXPECT_EQ(matsunaga.picture().foreColor(), 0);
    EXPECT_FALSE(button(matsunaga, "nextButton").isEnabled());
    EXPECT_TRUE(button(matsunaga, "calculateButton").isEnabled());
}

// Machin's lines stand one ideographic space further in than every other screen's.
TEST_F(FormulaScreenTest, ExplanationIndentationOnEveryScreen) {
    // The screens share one program, each opened from the one before and visited once, so Next is
    // still enabled when clicked.
    for (ScreenId id : formulaScreens()) {
        SCOPED_TRACE(screenName(id));
        FormulaScreen& screen = open(id);
        button(screen, "nextButton").click();
        const QStringList lines = printedTexts(screen.picture());
        QList<int> indents;
        // Skips the six opening lines; the blank separators further down are dropped too, or each
        // would add an indent of 0.
        for (const QString& text : lines.mid(6))
            if (!text.isEmpty())
                indents << leadingIdeographicSpaces(text);
        const bool series = screen.layout().kind == FormulaKind::Series;
        if (id == ScreenId::Machin)
            EXPECT_EQ(indents, (QList<int>{6, 5, 5}));
        else if (series)
            EXPECT_EQ(indents, (QList<int>{5, 4, 4, 4}));
        else
            EXPECT_EQ(indents, (QList<int>{5, 4, 4}));
        // Counts the separators skipped above: 6 blank lines, 3 texts and 2 separators make 11;
        // the series screens' fourth text and its separator make 13.
        EXPECT_EQ(lines.size(), series ? 13 : 11);
    }
}
