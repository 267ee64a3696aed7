/*
 * Holds the design of each screen in one table, built on the first request and kept for the rest
 * of the program, so the returned references stay valid. Rows are found by position, not by name,
 * and must therefore follow the order of ScreenId.
 */
#include "framework/ScreenCatalogue.h"

#include "platform/design/QBColor.h"

#include <array>

namespace {

// The title screen's caption carries the program's credit line.
const QString titleCaption = QStringLiteral("円環譚　 制作：円環譚プロジェクト ");

std::array<ScreenDesign, screenCount> makeCatalogue() {
    const QColor grey = bgrColor(0x00C0C0C0);
    return {{
        {"Title", titleCaption, 5880, 4080, 3285, 2325, {}},
        {"MainMenu", "円環譚 メニュー", 9030, 7020, 1665, 1065, {}},
        {"FirstPeriod", "はじめに", 9735, 5955, 1320, 1425, {}},
        {"SecondPeriod", "はじめに", 9735, 6075, 1320, 1425, {}},
        {"ThirdPeriod", "はじめに", 9885, 7440, 1140, 525, {}},
        {"ProofFirstPage", "πは無理数であることの証明", 9975, 6540, 1140, 1245, {}},
        {"FormulaMenu", "第Ⅲ期メニュー", 6990, 5550, 2565, 1425, {}},
        {"Machin", "マチンの公式", 7470, 5505, 2205, 1425, {}},
        {"MatsunagaPiSquared", "マツナガ ヨシスケの公式１", 9015, 5475, 1665, 1425, {}},
        {"MatsunagaPi", "マツナガ ヨシスケの公式２", 9015, 5490, 1665, 1605, {}},
        {"Vega", "ベガの公式", 9015, 5565, 1665, 1425, {}},
        {"Gauss", "ガウスの公式", 9030, 5550, 1500, 1245, {}},
        {"Stormer", "ステルマーの公式", 9015, 5580, 1845, 1245, {}},
        {"Rutherford", "ラザフォードの公式", 9000, 5580, 1665, 1425, {}},
        {"Wallis", "ウォーリスの公式", 9015, 5595, 1665, 1065, {}},
        {"GregoryLeibniz", "グレゴリー・ライプニッツの公式", 9135, 5610, 1500, 1245, grey},
        {"Euler", "オイラーの公式", 9225, 5595, 1500, 1425, {}},
        {"InscribedPolygon", "円に内接する正ｎ角形の周の長さからπの近似値を求める", 5490, 7560,
         3285, 705, grey},
        {"MonteCarlo", "モンテカルロ法", 5535, 7560, 3465, 705, {}},
        {"BuffonNeedle", "ビュホンの針", 5535, 7770, 3465, 525, {}},
        {"ProofSecondPage", "πは無理数であることの証明", 9990, 6510, 960, 1425, {}},
        {"ProofThirdPage", "πは無理数であることの証明", 10080, 6735, 960, 1245, {}},
    }};
}

} // namespace

const ScreenDesign& screenDesign(ScreenId id) {
    static const std::array<ScreenDesign, screenCount> catalogue = makeCatalogue();
    // Screen numbers start at 1 and array positions at 0: Machin is 8, so its design is the eighth
    // row, at index 7. at() throws for a number outside the table.
    return catalogue.at(static_cast<std::size_t>(screenNumber(id) - 1));
}

bool resumesMusic(ScreenId id) {
    // The formula and experiment screens stay silent after a declined Exit.
    return !(id >= ScreenId::Machin && id <= ScreenId::BuffonNeedle);
}
