// The words whose reading depends on where they stand, read from the program's own tables as
// the texts show them, and what a voice is given to say for the words voices misread.
#include "supports/RubyText.h"

#include <gtest/gtest.h>

namespace {

// The text with its readings as {word|reading}.
QString annotated(const QString& text) {
    QString out;
    for (const RubySegment& s : withReadings(text))
        out += s.reading.isEmpty() ? s.base : u'{' + s.base + u'|' + s.reading + u'}';
    return out;
}

struct Case {
    const char16_t* text;
    const char16_t* read;
};

TEST(ReadingsInContext, EachWordIsReadAsItsPlaceAsks) {
    const Case cases[] = {
        // 正: せい before a number of sides, ただ- in 正しい.
        {u"小数第６位まで正しく求められます。",
         u"{小数|しょうすう}{第|だい}６{位|い}まで{正|ただ}しく{求|もと}められます。"},
        {u"πの正しい近似値", u"πの{正|ただ}しい{近似値|きんじち}"},
        {u"外接する正ｎ角形の周の長さ",
         u"{外接|がいせつ}する{正|せい}ｎ{角形|かっけい}の{周|しゅう}の{長|なが}さ"},
        {u"正９６角形と", u"{正|せい}９６{角形|かっけい}と"},
        {u"正２の６２乗角形", u"{正|せい}２の６２{乗|じょう}{角形|かっけい}"},
        {u"正 1000角形", u"{正|せい} 1000{角形|かっけい}"},
        {u"正何角形まで見ますか？", u"{正|せい}{何|なん}{角形|かっけい}まで{見|み}ますか？"},
        {u"正多角形を", u"{正多角形|せいたかっけい}を"},
        {u"この正方形内に", u"この{正方形内|せいほうけいない}に"},
        // Counters.
        {u"一辺の長さ", u"{一辺|いっぺん}の{長|なが}さ"},
        {u"何本の針を", u"{何|なん}{本|ぼん}の{針|はり}を"},
        {u"針の本数＝ 23", u"{針|はり}の{本数|ほんすう}＝ 23"},
        {u"何個の点を", u"{何|なん}{個|こ}の{点|てん}を"},
        {u"ｍ個の点", u"ｍ{個|こ}の{点|てん}"},
        {u"第何項目まで", u"{第|だい}{何|なん}{項目|こうもく}まで"},
        {u"第１００項まで", u"{第|だい}１００{項|こう}まで"},
        {u"小数第３５桁", u"{小数|しょうすう}{第|だい}３５{桁|けた}"},
        {u"1947年(１月)に", u"1947{年|ねん}(１{月|がつ})に"},
        {u"７０時間かけて", u"７０{時間|じかん}かけて"},
        {u"約２０００年の間に", u"{約|やく}２０００{年|ねん}の{間|あいだ}に"},
        // 数: すう in a name and a compound, かず for how many.
        {u"ルドルフ数と", u"ルドルフ{数|すう}と"},
        {u"その辺の数を", u"その{辺|へん}の{数|かず}を"},
        {u"数字の数の入力", u"{数字|すうじ}の{数|かず}の{入力|にゅうりょく}"},
        // 内: うち standing alone, -ない after a place.
        {u"円の内に入った点の個数＝ 240",
         u"{円|えん}の{内|うち}に{入|はい}った{点|てん}の{個数|こすう}＝ 240"},
        {u"円内にｍ個", u"{円内|えんない}にｍ{個|こ}"},
        // 上: うえ alone, じょう after a plane.
        {u"上の公式を使って", u"{上|うえ}の{公式|こうしき}を{使|つか}って"},
        {u"平面上に", u"{平面上|へいめんじょう}に"},
        // 行: い- to go, おこな- to carry out.
        {u"メニュー へ行きます", u"メニュー へ{行|い}きます"},
        {u"計算が行われました", u"{計算|けいさん}が{行|おこな}われました"},
        // 次: つぎ, but じ for a degree.
        {u"次の公式", u"{次|つぎ}の{公式|こうしき}"},
        {u"2n次の多項式", u"2n{次|じ}の{多項式|たこうしき}"},
        // 算: さん, ざん after かけ; a word spread over a button.
        {u"かけ算させる", u"かけ{算|ざん}させる"},
        {u"計　　算", u"{計|けい}　　{算|さん}"},
        {u"【 実　験　１ 】", u"【 {実|じっ}　{験|けん}　１ 】"},
        // 近: ちか- in 近い; きん where a line cuts 近似値.
        {u"最も近い平行線", u"{最|もっと}も{近|ちか}い{平行線|へいこうせん}"},
        {u"円周率πの近", u"{円周率|えんしゅうりつ}πの{近|きん}"},
        {u"似値の計算に", u"{似値|じち}の{計算|けいさん}に"},
        // 値: あたい alone.
        {u"πの値に対して", u"πの{値|あたい}に{対|たい}して"},
        {u"円を描いておきます", u"{円|えん}を{描|か}いておきます"},
        {u"なす角をθ", u"なす{角|かく}をθ"},
        {u"一方、", u"{一方|いっぽう}、"},
        {u"n回導関数", u"n{回|かい}{導関数|どうかんすう}"},
        // Names and titles.
        {u"【第Ⅰ期】", u"【{第|だい}Ⅰ{期|き}】"},
        {u"中国の祖沖之（そちゅうし）が",
         u"{中国|ちゅうごく}の{祖沖之|そちゅうし}（そちゅうし）が"},
        {u"円環譚 メニュー", u"{円環譚|えんかんたん} メニュー"},
        {u"ホクラン　著", u"ホクラン　{著|ちょ}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(annotated(QString::fromUtf16(c.text)), QString::fromUtf16(c.read))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ReadingsInContext, AVoiceIsGivenKanaForTheWordsVoicesMisread) {
    const Case cases[] = {
        {u"何本の針を落としますか？", u"なんぼんの針を落としますか？"},
        {u"外接する正９６角形", u"外接するせい９６かっけい"},
        {u"【第Ⅰ期】　円に", u"【だいいっき】　円に"},
        {u"中国の祖沖之（そちゅうし）が５世紀に", u"中国のそちゅうしが５世紀に"},
        {u"計　　算", u"けいさん"},
        {u"円環譚 メニュー", u"えんかんたん メニュー"},
        {u"平面上に、一辺の長さ", u"平面上に、いっぺんの長さ"},
        {u"小数第６位まで", u"小数第６いまで"},
        // Words voices read right are left to them.
        {u"円周率πは、既に", u"円周率πは、既に"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spokenText(QString::fromUtf16(c.text)), QString::fromUtf16(c.read))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ReadingsInContext, AVoiceThatReadsOnlyKanaIsGivenTheWholeTextInKana) {
    const Case cases[] = {
        {u"円周率πは、既にＢＣ２０００年ごろ", u"えんしゅうりつπは、すでにBC2000ねんごろ"},
        {u"外接する正９６角形の周の長さ", u"がいせつするせい96かっけいのしゅうのながさ"},
        {u"(ｺﾝﾋﾟｭｰﾀを利用する)", u"(コンピュータをりようする)"},
        {u"【第Ⅰ期】", u"【だいいっき】"},
        {u"中国の祖沖之（そちゅうし）が", u"ちゅうごくのそちゅうしが"},
        {u"計　　算", u"けいさん"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kanaText(QString::fromUtf16(c.text)), QString::fromUtf16(c.read))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ReadingsInContext, TextsKeepEveryCharacterAsShown) {
    // Half-width katakana, ideographic spaces and figures pass through untouched.
    const QString text = QStringLiteral("(ｺﾝﾋﾟｭｰﾀを利用する)　　第２０５桁 3.14･･･");
    QString joined;
    for (const RubySegment& s : withReadings(text))
        joined += s.base;
    EXPECT_EQ(joined, text);
}

} // namespace
