// The Period III introduction: fifteen steps; steps 1, 3, 10 and 12 clear the surface, so the
// lesson shows as four screenfuls.
#include "lessons/LessonPages.h"

const Lesson& thirdPeriodPages() {
    // clang-format off
    static const Lesson steps{
        // Step 1: the coming of the computer; it sets the font size
        {.clear = true, .fontSize = 11, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　２０世紀"}, {0, u"に入ると、コンピュータの発達・改良によって驚くほどの速さでπの桁数は伸びて", lineEnd},
            {0, u"　　　　います。", lineEnd},
        }},
        // Step 2: the first computer calculation, below step 1
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　1949年"}, {0, u"、"}, {12, u"アメリカ"}, {0, u"ではじめてコンピュータで、πの計算が行われました。", lineEnd},
            blankLine,
            {0, u"　　　　　このとき、"}, {12, u"ＥＮＩＡＣ"}, {0, u"というコンピュータで、"}, {12, u"マチンの公式"}, {0, u"を使い"}, {12, u"７０"}, {0, u"時間かけて、", lineEnd},
            {0, u"　　　　小数第"}, {12, u"2037"}, {0, u"桁まで正しくπの近似値を求めました。", lineEnd},
            blankLine,
            {12, u"　　　　　マチンの公式　π＝１６ａｒｃｔａｎ(１／５)－４ａｒｃｔａｎ(１／２３９)", lineEnd},
        }},
        // Step 3: a record with its computer, on a cleared surface
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1958"}, {0, u"年、"}, {12, u"フランス"}, {0, u"で、"}, {12, u"ＩＢＭ－７０４"}, {0, u"というコンピュ－タを用いて、"}, {12, u"10,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 4: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1959"}, {0, u"年、"}, {12, u"イギリス"}, {0, u"で、"}, {12, u"ＩＢＭ－７０９０"}, {0, u"というコンピュ－タを用いて、"}, {12, u"20,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 5: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1961"}, {0, u"年、"}, {12, u"アメリカ"}, {0, u"で、"}, {12, u"ＩＢＭ－７０９０"}, {0, u"というコンピュ－タを用いて、"}, {12, u"100,265"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 6: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1966"}, {0, u"年、"}, {12, u"フランス"}, {0, u"で、"}, {12, u"ＩＢＭ－７０３０"}, {0, u"というコンピュ－タを用いて、"}, {12, u"250,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 7: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1967"}, {0, u"年、"}, {12, u"フランス"}, {0, u"で、"}, {12, u"ＣＤＣ－６６００"}, {0, u"というコンピュ－タを用いて、"}, {12, u"500,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 8: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1986"}, {0, u"年、"}, {12, u"アメリカ"}, {0, u"で、"}, {12, u"クレイ－２"}, {0, u"というコンピュ－タを用いて、"}, {12, u"29,360,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 9: a record with its computer
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1987"}, {0, u"年、"}, {12, u"日本"}, {0, u"で、"}, {12, u"ＳＸ－２"}, {0, u"というコンピュ－タを用いて、"}, {12, u"133,550,000"}, {0, u"桁まで正しくπの", lineEnd},
            {0, u"　　　　　近似値を求めました。", lineEnd},
        }},
        // Step 10: a record with its computer, on a cleared surface
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1988"}, {0, u"年、"}, {12, u"日本"}, {0, u"で、"}, {12, u"HITACS－820/80"}, {0, u"というコンピュ－タを用いて、"}, {12, u"201,326,000"}, {0, u"桁まで", lineEnd},
            {0, u"　　　　　正しくπの近似値を求めました。", lineEnd},
        }},
        // Step 11: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1988"}, {0, u"年、"}, {12, u"アメリカ"}, {0, u"では、"}, {12, u"480,000,000"}, {0, u"桁まで正しくπの"}, {0, u"近似値を求めました。", lineEnd},
        }},
        // Step 12: the formula in use today, on a cleared surface
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {0, u"　　　　　　現在では、次の展開公式を用いて、コンピュータに計算させています。", lineEnd},
            blankLine,
            {12, u"　　　　　　π＝２４ａｒｃｔａｎ(１／８)＋８ａｒｃｔａｎ(１／５７)＋４ａｒｃｔａｎ(１／２３９)", lineEnd},
        }},
        // Step 13: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1989"}, {0, u"年(７月)、"}, {12, u"日本"}, {0, u"で、"}, {12, u"536,870,000"}, {0, u"桁まで正しくπの"}, {0, u"近似値を求めました。", lineEnd},
        }},
        // Step 14: a record
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1989"}, {0, u"年(９月)、"}, {12, u"アメリカ"}, {0, u"で、"}, {12, u"1,011,196,691"}, {0, u"桁まで正しくπの"}, {0, u"近似値を求めました。", lineEnd},
        }},
        // Step 15: a record, then the closing lines
        {.clear = false, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　　　1989"}, {0, u"年(11月)、"}, {12, u"日本"}, {0, u"で、"}, {12, u"1,073,740,000"}, {0, u"桁まで正しくπの"}, {0, u"近似値を求めました。", lineEnd},
            blankLine,
            blankLine,
            {2, u"　　　　　　［次へ］をクリックすると 第Ⅲ期メニュー へ行きます・・・", lineEnd},
        }},
    };
    // clang-format on
    return steps;
}
