// The Period II lesson: the introduction, then fourteen records gathering under it; step 9
// clears the surface, so the lesson shows as two screenfuls.
#include "lessons/LessonPages.h"

const Lesson& secondPeriodPages() {
    // clang-format off
    static const Lesson steps{
        // Step 1: the introduction; it sets the font size and enables Back
        {.clear = true, .fontSize = 11, .enableButton = u"backButton", .runs = {
            blankLine,
            {12, u"　　　　１７世紀"}, {0, u"に入ると、πの値に対して、多くの"}, {12, u"無限級数"}, {0, u"や"}, {12, u"連分数"}, {0, u"が発見され、"}, {0, u"πの近似値の", lineEnd},
            {0, u"　　　小数の桁数は急速に伸び、正ｎ角形の辺の長さの計算によってπの近似値を求める競争は", lineEnd},
            {0, u"　　　終わりました。", lineEnd},
            {0, u"　　　　πの無限級数や連分数を利用してπの近似値を求めたものには次の記録が残っています。", lineEnd},
        }},
        // Step 2: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　アイザック・ニュートン"}, {0, u"は、"}, {12, u"1665"}, {0, u"年に、小数第"}, {12, u"１６"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 3: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　アブラハム・シャープ"}, {0, u"は、"}, {12, u"1706"}, {0, u"年に、小数第"}, {12, u"７２"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 4: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ヨハン・マチン"}, {0, u"は、"}, {12, u"1706"}, {0, u"年に、小数第"}, {12, u"１００"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 5: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ﾄﾞ・ラグニー"}, {0, u"は、"}, {12, u"1719"}, {0, u"年に、小数第"}, {12, u"１２７"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 6: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ベガ"}, {0, u"は、"}, {12, u"1794"}, {0, u"年に、小数第"}, {12, u"１４０"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 7: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ウイリアム・ラザフォード"}, {0, u"は、"}, {12, u"1824"}, {0, u"年に、小数第"}, {12, u"１５２"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 8: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ヨハン・ダーゼ"}, {0, u"は、"}, {12, u"1844"}, {0, u"年に、小数第"}, {12, u"２０５"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 9: a record, on a cleared surface
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　トーマス・クラウゼン"}, {0, u"は、"}, {12, u"1847"}, {0, u"年に、小数第"}, {12, u"２４８"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 10: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ウイリアム・ラザフォード"}, {0, u"は、"}, {12, u"1853"}, {0, u"年に、小数第"}, {12, u"４４０"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 11: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　リヒテル"}, {0, u"は、"}, {12, u"1855"}, {0, u"年に、小数第"}, {12, u"５００"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 12: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　ウイリアム・シャンクス"}, {0, u"は、"}, {12, u"1874"}, {0, u"年に、小数第"}, {12, u"５２７"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 13: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　フェルグソン"}, {0, u"は、"}, {12, u"1946"}, {0, u"年に、小数第"}, {12, u"６２０"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 14: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　フェルグソン"}, {0, u"は、"}, {12, u"1947"}, {0, u"年(１月)に、小数第"}, {12, u"７１０"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 15: a record, then the closing lines
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　フェルグソン"}, {0, u"は、"}, {12, u"1947"}, {0, u"年(９月)に、小数第"}, {12, u"８０８"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
            {0, u"　　　　(このときは、卓上計算機を使用しました。)", lineEnd},
            blankLine,
            blankLine,
            {2, u"　　　　［次へ］をクリックすると、メニュー へ行きます・・・", lineEnd},
        }},
    };
    // clang-format on
    return steps;
}
