/*
 * Builds the text that Next prints on a formula screen as a single PageStep, whose runs are
 * printed in the order they are added. The opening line is looked up by screen, the invitation and
 * the click hint come from one of two sets that differ in indentation, and series screens get an
 * extra line to compare with.
 */
#include "formulas/FormulaExplanation.h"

#include "formulas/FormulaLayout.h"

#include <array>
#include <utility>

namespace {

// Who used the formula, and when.
const std::array<std::pair<ScreenId, QString>, 10> openingLines{{
    {ScreenId::Machin,
     QStringLiteral("　　　　　　マチンは1706年、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::MatsunagaPiSquared,
     QStringLiteral(
         "　　　　　マツナガ ヨシスケは1739年、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::MatsunagaPi,
     QStringLiteral(
         "　　　　　マツナガ ヨシスケは1739年、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::Vega,
     QStringLiteral("　　　　　ベガは1789年、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::Gauss,
     QStringLiteral("　　　　　ガウスは、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::Stormer,
     QStringLiteral("　　　　　ステルマーは、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::Rutherford,
     QStringLiteral("　　　　　ラザフォードは1824年、次の公式を使ってπの近似値を求めました。")},
    {ScreenId::Wallis,
     QStringLiteral("　　　　　ウォーリスは、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::GregoryLeibniz, QStringLiteral("　　　　　グレゴリー(1671)とライプニッツ(1673)"
                                              "は、上の公式を使ってπの近似値を求めました。")},
    {ScreenId::Euler,
     QStringLiteral("　　　　　オイラーは、上の公式を使ってπの近似値を求めました。")},
}};

// Machin's screen, the first and narrowest, indents its lines by one more ideographic space.
struct CommonLines {
    QString invitation; // let us compute π with it
    QString clickHint;  // press Calculate
};
const CommonLines machinLines{
    QStringLiteral("　　　　　この公式を使って、パソコンでπを計算してみましょう。"),
    QStringLiteral("　　　　　【計算】をクリックしてください。")};
const CommonLines otherLines{
    QStringLiteral("　　　　この公式を使って、パソコンでπを計算してみましょう。"),
    QStringLiteral("　　　　【計算】をクリックしてください。")};

// The series screens ask the student to compare their value with the true one.
const QString compareLine =
    QStringLiteral("　　　　正しいπの近似値 3.1415926535897932･･･ と比べてみまょう。");

// Goes together with the count of blank lines: their height follows the font size, so changing one
// of the two moves the start of the text relative to the formula.
constexpr double explanationFontSize = 11;
constexpr int blankLinesAbovePicture = 6; // the text starts below the formula

constexpr int black = 0;
constexpr int blue = 1;
constexpr int green = 2;

} // namespace

PageStep formulaExplanation(ScreenId id) {
    QStringView opening;
    // The ids in the table are unique, so the loop needs no break. An id outside the table leaves
    // the opening empty here and makes formulaLayout throw further down.
    for (const auto& [screen, text] : openingLines)
        if (screen == id)
            opening = text;
    const CommonLines& common = id == ScreenId::Machin ? machinLines : otherLines;

    // The surface is cleared first because Menu can leave an earlier explanation and result on it.
    PageStep step{true, explanationFontSize, {}, {}};
    for (int i = 0; i < blankLinesAbovePicture; ++i)
        step.runs.push_back(blankLine);
    step.runs.insert(step.runs.end(), {
                                          {black, opening, lineEnd},
                                          blankLine,
                                          {black, common.invitation, lineEnd},
                                      });
    // The comparison goes between the invitation and the click hint. With it a series screen has
    // 13 runs, without it an arctangent screen has 11.
    if (formulaLayout(id).kind == FormulaKind::Series)
        step.runs.insert(step.runs.end(), {blankLine, {blue, compareLine, lineEnd}});
    step.runs.insert(step.runs.end(), {blankLine, {green, common.clickHint, lineEnd}});
    return step;
}
