/*
 * Holds the fixed geometry of the ten formula screens, one row per screen, and hands out a row by
 * id. FormulaScreen places the toolbar, the picture and the frame from it, SeriesScreen adds Stop
 * and the labels, and the kind decides which screen class is built. Values are given by position,
 * so a new field in FormulaLayout needs a value at the same place in each row. Back, Next and the
 * end of the rule stand 840 twips apart, and the picture is 225 twips narrower than the rule:
 * 5760, 6600, 7440 and 7215 for Machin.
 */
#include "formulas/FormulaLayout.h"

#include "formulas/ScreenTable.h"

#include <array>

namespace {

// Rows of this kind leave the Stop position and the labels empty.
constexpr auto arctangent = FormulaKind::Arctangent;
// Rows of this kind must give both a Stop position and labels, because SeriesScreen dereferences
// the two optionals without testing them.
constexpr auto series = FormulaKind::Series;

// clang-format off
const std::array<FormulaLayout, 10> layouts{{
    // screen, kind, left of Menu, Calculate, Stop, Back, Next, end of the toolbar rule;
    // picture size, keeps its drawing; formula picture, its box, its size, white box; frame;
    // value label, progress label, hint label, the value's font size
    {ScreenId::Machin, arctangent, 840, 2640, {}, 5760, 6600, 7440,
     {7215, 4815}, true, "machin", {840, 360, 4935, 615}, {319, 38}, true,
     {600, 240, 5295, 855},
     {}},
    {ScreenId::MatsunagaPiSquared, series, 840, 3360, 6480, 7320, 8160, 9000,
     {8775, 4815}, true, "matsunaga-pi-squared", {600, 240, 7455, 615}, {494, 40}, false,
     {360, 120, 7815, 855},
     SeriesLabelsLayout{{360, 3480, 4215, 375}, {5040, 3480, 3375, 375}, {4320, 4080, 4095, 375},
                        15.75}},
    {ScreenId::MatsunagaPi, series, 840, 3360, 6480, 7320, 8160, 9000,
     {8775, 4815}, true, "matsunaga-pi", {360, 240, 8055, 615}, {534, 40}, true,
     {240, 120, 8295, 855},
     SeriesLabelsLayout{{480, 3480, 4095, 375}, {4920, 3480, 3375, 375}, {4320, 4080, 3975, 375},
                        15.75}},
    {ScreenId::Vega, arctangent, 840, 3720, {}, 7320, 8160, 9000,
     {8775, 4935}, true, "vega", {480, 360, 7575, 615}, {503, 38}, false,
     {240, 240, 8055, 855},
     {}},
    {ScreenId::Gauss, arctangent, 840, 3720, {}, 7320, 8160, 9000,
     {8775, 4935}, true, "gauss", {480, 360, 7815, 615}, {517, 38}, false,
     {360, 240, 8055, 855},
     {}},
    {ScreenId::Stormer, arctangent, 840, 3720, {}, 7320, 8160, 9000,
     {8775, 4935}, true, "stormer", {600, 360, 7215, 615}, {475, 38}, false,
     {480, 240, 7575, 855},
     {}},
    // Rutherford's surface keeps nothing: it is blank whenever the screen comes back.
    {ScreenId::Rutherford, arctangent, 840, 3720, {}, 7320, 8160, 9000,
     {8775, 4935}, false, "rutherford", {960, 360, 6735, 615}, {447, 38}, false,
     {720, 240, 7095, 855},
     {}},
    {ScreenId::Wallis, series, 840, 3360, 6480, 7320, 8160, 9000,
     {8775, 4935}, true, "wallis", {1080, 360, 3975, 495}, {254, 38}, true,
     {720, 240, 4575, 855},
     SeriesLabelsLayout{{600, 3600, 4095, 375}, {5160, 3600, 3135, 375}, {4320, 4200, 3975, 375},
                        12}},
    {ScreenId::GregoryLeibniz, series, 840, 3360, 6600, 7440, 8280, 9120,
     {8895, 4935}, true, "gregory-leibniz", {960, 360, 4575, 615}, {294, 38}, false,
     {720, 240, 5055, 855},
     SeriesLabelsLayout{{480, 3720, 4215, 375}, {5400, 3720, 3135, 375}, {4440, 4320, 4095, 375},
                        12}},
    {ScreenId::Euler, series, 840, 3480, 6720, 7560, 8400, 9240,
     {9015, 4935}, true, "euler", {1440, 360, 5175, 615}, {343, 38}, false,
     {960, 240, 6015, 855},
     SeriesLabelsLayout{{600, 3720, 4215, 375}, {5520, 3720, 3015, 375}, {4560, 4320, 3975, 375},
                        12}},
}};
// clang-format on

} // namespace

// Throws std::out_of_range for an id without a row. The reference points into the table itself,
// which is why a screen can keep it as a member.
const FormulaLayout& formulaLayout(ScreenId id) {
    return rowFor(layouts, id);
}
