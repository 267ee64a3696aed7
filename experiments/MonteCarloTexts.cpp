/*
 * Holds the Japanese wording of the Monte Carlo experiment and builds the captions for its two
 * counts. The explanation gets π ≈ 4m ÷ n from the ratio of the areas, 2r × 2r to π × r × r, and
 * the captions show that n and m: 78 points inside out of 100 give 3.12.
 */
#include "experiments/MonteCarloTexts.h"

#include "platform/numbers/NumberText.h"

namespace montecarlo {

// Printed on a cleared surface at 12 points, run by run.
const PageStep explanation{
    true,
    12.0,
    {},
    {
        {0, u"", true},
        {0, u"　　　確率を利用して図形の面積や体積を求める", true},
        {0, u"　　方法を", false},
        {12, u"モンテカルロ法", false},
        {0, u"といいます。", true},
        {0, u"　　　平面上に、一辺の長さ ２ｒ の正方形とそれ", true},
        {0, u"　　に内接する半径 ｒ の円を描いておきます。", true},
        {0, u"　　　この正方形内にｎ個の点をデタラメに打ちま", true},
        {0, u"　　す。このうち、円内にｍ個の点が打たれている", true},
        {0, u"　　とすると、", true},
        {0, u"　　　比例式　正方形の面積：円の面積＝ｎ：ｍ が", true},
        {0, u"　　成立すると考えられます。", true},
        {0, u"　　　よって、", true},
        {12, u"　　　　２ｒ×２ｒ ： π×ｒ×ｒ ＝ ｎ ： ｍ", false},
        {0, u"　･･･････　①", true},
        {0, u"　　が成り立ちます。", true},
        {0, u"　　　①より、", true},
        {12, u"　　　　π≒(４ｍ)÷ｎ", false},
        {0, u"　･･････････　②", true},
        {0, u"　　となります。", true},
        {0, u"　　　②より、ｎ と ｍ を実験で求めれば円周率π", true},
        {0, u"　　の近似値がわかるというわけです。", true},
    },
};

// The limits 10 and 10000 in the prompt also stand in pointsDesign of the Monte Carlo screen;
// change them together.
const EntryDialog pointsDialog{
    u"何個の点を打ちますか？（１０以上、１００００以下の自然数を入力してください．．．）",
    u"打つ点の個数の設定",
    u"100",
};

const QString drawingDescription = QStringLiteral("正方形とそれに内接する円に打った点");

QString placedCaption(int placed, double entry) {
    return countOfCaption(QStringLiteral("打った点の総数＝"), placed, entry);
}

// Points exactly on the circle are in this number too, since insideCircle compares with ≤.
QString insideCaption(int inside) {
    return QStringLiteral("円の内に入った点の個数＝") + numtext::strInteger(inside);
}

} // namespace montecarlo
