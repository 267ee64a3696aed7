/*
 * Holds the Japanese wording of the needle experiment: the explanation page, the count dialog, the
 * description of the drawing and the captions of the two count labels. The constants get external
 * linkage from the extern declarations in the header, so the include is needed for the screen's
 * file to reach them.
 */
#include "experiments/BuffonTexts.h"

#include "platform/numbers/NumberText.h"

namespace buffon {

// Printed on a cleared surface at 12 points, run by run.
const PageStep explanation{
    true,
    12.0,
    {},
    {
        {0, u"", true},
        {12, u"　　　ビュホン", false},
        {0, u"(Buffon 1707-1788)は、針を投げて", true},
        {0, u"　　円周率πを求めました。", true},
        {0, u"　　　平面上に、幅２ａの間隔で平行線を無数に引", true},
        {0, u"　　いておきます。この平面上に長さ２ｂの針を落", true},
        {0, u"　　とすと、この針が平行線と交わる確率Ｐは、", true},
        {12, u"　　　　Ｐ＝(２ｂ)÷(ａπ)", false},
        {0, u"　･･････････　①", true},
        {0, u"　　となります。ただし、ｂ＜ａ　とします。", true},
        {0, u"　　　平面上にたくさんの針を落としたとき、平行線", true},
        {0, u"　　に交わった針の本数の相対度数を ｒ とすると、", true},
        {12, u"　　　　ｒ≒ｐ", false},
        {0, u"　･･････････　②　と考えられます。", true},
        {0, u"　　　①、②より、", true},
        {12, u"　　　　π≒(２ｂ)÷(ａｒ)", false},
        {0, u"　･･････････　③　となります。", true},
        {0, u"　　　③より、相対度数 ｒ を実験で求めれば円周率", true},
        {0, u"　　πの近似値がわかるというわけです。", true},
        {9, u"　＜①の証明の概略＞", true},
        {0, u"　　　針の中心から最も近い平行線までの距離をｙ、", true},
        {0, u"　　針と平行線のなす角をθとします。", true},
        {0, u"　　　このとき、０≦ｙ≦ａ、０≦θ≦π です。", true},
        {0, u"　　　針が平行線と交わる条件は、", true},
        {12, u"　　　　ｘ≦ｂｓｉｎθ", false},
        {0, u"　が成り立つことです。", true},
    },
};

// The prompt states the limits 10 and 20000, which needlesDesign holds separately as numbers;
// change both together.
const EntryDialog needlesDialog{
    u"何本の針を落としますか？（１０以上、２００００以下の自然数を入力してください．．．）",
    u"落とす針の本数の設定",
    u"100",
};

const QString drawingDescription = QStringLiteral("平行線と落とした針");

QString droppedCaption(int dropped, double entry) {
    // The entry is the number as typed, so 12.5 is passed on here although that run drops 12
    // needles.
    return countOfCaption(QStringLiteral("落とした針の総数＝"), dropped, entry);
}

QString crossingCaption(int crossing) {
    return QStringLiteral("直線と交わった針の本数＝") + numtext::strInteger(crossing);
}

} // namespace buffon
