// The Period I lesson: seven pages, each printed on a cleared surface.
#include "lessons/LessonPages.h"

// The table is built on the first call and lives until the program ends, which matters because
// LessonScreen keeps only a reference to it. Its size decides when Next leaves the lesson, so an
// added page needs no other count changed, but the closing hint must stay on the last one. Every
// page clears the surface, so Back can reprint any page by itself: from page 5 it prints page 4
// with nothing left over. Only page 1 sets the font size; the others rely on it having been
// printed first, as Next does from the blank screen.
const Lesson& firstPeriodPages() {
    // clang-format off
    static const Lesson steps{
        // Page 1, which sets the font size
        {.clear = true, .fontSize = 11, .enableButton = {}, .runs = {
            blankLine,
            {0, u"　　　　　円周率πは、既に"}, {12, u"ＢＣ２０００年"}, {0, u"ごろ"}, {12, u"バビロニア"}, {0, u"で発見されていました。", lineEnd},
            blankLine,
            {0, u"　　　　　円周の長さの直径に対する比例定数として認識されていたことでしょう。", lineEnd},
            blankLine,
            {0, u"　　　　　このとき、"}, {12, u"π＝３"}, {0, u"　または　"}, {12, u"π＝３＋１／８"}, {0, u"　と考えられていました。", lineEnd},
        }},
        // Page 2
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　古代ギリシア"}, {0, u"の"}, {12, u"アルキメデス（ＢＣ２８７～ＢＣ２１２）"}, {0, u"は、円に内接する正９６角形と外接する", lineEnd},
            {0, u"　　　正９６角形の周の長さから、"}, {12, u"３＋１０／７１　＜　π　＜　３＋１／７"}, {0, u" であることを発見しました。", lineEnd},
        }},
        // Page 3
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {0, u"　　　　ヨーロッパで最も有名なπの近似値は、"}, {12, u"π　＝　３５５／１１３　"}, {0, u"で、", lineEnd},
            {0, u"　　　これを小数にすると　３．１４１５９２９２・・・　となり、小数第６位まで正しく求められます。", lineEnd},
            blankLine,
            {12, u"　　　　中国"}, {0, u"の"}, {12, u"祖沖之"}, {0, u"（そちゅうし）が"}, {12, u"５世紀"}, {0, u"に発見しました。", lineEnd},
        }},
        // Page 4
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　インド"}, {0, u"の"}, {12, u"アリアバータ（４７６～５５０）"}, {0, u"は、"}, {12, u"π　＝　"}, {12, u"６２８３２／２００００　"}, {0, u"としていました。", lineEnd},
            blankLine,
            {0, u"　　　これを小数にすると　３．１４１６　となり、小数第３位まで正しく求められます。", lineEnd},
        }},
        // Page 5
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　アラビア"}, {0, u"の"}, {12, u"アルクワリズミ（７８０～８５０）"}, {0, u"は、"}, {12, u"π　＝　"}, {12, u"２２／７　"}, {0, u"としていました。", lineEnd},
            blankLine,
            {0, u"　　　これを小数にすると　３．１４２８５７１４３・・・　となり、小数第２位まで正しく求められます。", lineEnd},
        }},
        // Page 6
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　オランダ"}, {0, u"の"}, {12, u"ルドルフ（１５４０～１６１０）"}, {0, u"は、円に内接する正"}, {12, u"２の６２乗"}, {0, u"角形の周の長さで、", lineEnd},
            {12, u"　　　小数第３５桁"}, {0, u"　までπの近似値を正しく求めました。", lineEnd},
            blankLine,
            {0, u"　　　　彼は死ぬまで、その生涯を円周率πの近似値の計算に捧げました。", lineEnd},
            blankLine,
            {0, u"　　　　πのことを"}, {12, u"ドイツ"}, {0, u"では、"}, {12, u"ルドルフ数"}, {0, u"と呼んでいます。", lineEnd},
        }},
        // Page 7
        {.clear = true, .fontSize = {}, .enableButton = {}, .runs = {
            blankLine,
            {12, u"　　　　アルキメデス"}, {0, u"（ＢＣ２８７～ＢＣ２１２）から"}, {12, u"ルドルフ"}, {0, u"（１５４０～１６１０）までの約"}, {12, u"２０００年"}, {0, u"の間に、", lineEnd},
            {0, u"　　　πの正しい近似値は"}, {12, u" 小数第２位"}, {0, u" から "}, {12, u"小数第３５位 "}, {0, u"まで進みました。", lineEnd},
            blankLine,
            {0, u"　　　　しかし、アルキメデスからルドルフまでの約"}, {12, u"２０００年"}, {0, u"の間にわずか"}, {12, u"３３桁"}, {0, u"伸びたにすぎません。", lineEnd},
            blankLine,
            blankLine,
            {2, u"　　　　［次へ］をクリックすると、メニュー へ行きます・・・", lineEnd},
        }},
    };
    // clang-format on
    return steps;
}
