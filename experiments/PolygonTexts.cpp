/*
 * Holds the Japanese wording of the polygon experiment and builds the captions that change with
 * each polygon. The explanation arrives at π ≈ u ÷ 2r, which piEstimate works out for r = 1.
 */
#include "experiments/PolygonTexts.h"

#include "platform/numbers/NumberText.h"

namespace polygon {

// Printed on a cleared surface at 12 points, run by run.
const PageStep explanation{
    true,
    12.0,
    {},
    {
        {0, u"", true},
        {0, u"　　　正多角形を円に内接させて、その辺の数を、", true},
        {0, u"　　だんだん大きくしていくことによって、円周の", true},
        {0, u"　　長さを計算する方法が、昔から円周率πの近", true},
        {0, u"　　似値の計算に用いられていました。", true},
        {0, u"　　　半径 ｒ の円の円周を ｓ とすると、", true},
        {12, u"　　　　ｓ＝２πｒ", false},
        {0, u"　･･････････　①", true},
        {0, u"　　が成り立ちます。", true},
        {0, u"　　　この円に内接する正n角形の周の長さ ｕ は、", true},
        {0, u"　　ｎ をだんだん大きくしていくと、", true},
        {12, u"　　　　ｓ≒ｕ", false},
        {0, u"　･･････････　②", true},
        {0, u"　　　が成立すると考えられます。", true},
        {0, u"　　　よって、②を①に代入すると、", true},
        {12, u"　　　　π≒ｕ÷(２ｒ)", false},
        {0, u"　･･････････　③", true},
        {0, u"　　となります。", true},
        {0, u"　　　③より、ｕ を求めれば円周率πの近似値", true},
        {0, u"　　がわかるというわけです。", true},
    },
};

// The prompt names only the lower limit; lastSidesOf also refuses entries above 32767.
const EntryDialog autoDialog{
    u"正何角形まで見ますか？（３以上の自然数を入力してください．．．）",
    u"正何角形までの設定",
    u"1000",
};

// The screen also sets this text as the drawing's accessible description, so it has to make sense
// without the picture.
QString sidesCaption(int sides) {
    return QStringLiteral("正") + numtext::strInteger(sides) + QStringLiteral("角形");
}

// Takes finished text because manual steps and automatic runs format the number differently.
QString estimateCaption(const QString& estimate) {
    return QStringLiteral("πの近似値＝") + estimate;
}

} // namespace polygon
