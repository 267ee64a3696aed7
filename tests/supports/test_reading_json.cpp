#include "supports/ReadingJson.h"

#include "supports/LineBreaking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The units the page is handed for one text, "|" between them, a word with a reading as
// {word|reading}, each checked on the way to join back to the text.
QString unitsHandedOver(const QString& text) {
    const ReadingContent content = reading_content::contentOf({text});
    const QJsonObject all =
        QJsonDocument::fromJson(reading_json::toJson(content).toUtf8()).object();
    QStringList units;
    QString joined;
    for (const QJsonValue paragraph : all[QStringLiteral("paragraphs")].toArray())
        for (const QJsonValue sentence : paragraph.toArray())
            for (const QJsonValue unit : sentence.toObject()[QStringLiteral("units")].toArray()) {
                QString shown;
                for (const QJsonValue piece : unit.toArray()) {
                    const QString base = piece.toArray()[0].toString();
                    const QString reading = piece.toArray()[1].toString();
                    joined += base;
                    shown += reading.isEmpty() ? base : u'{' + base + u'|' + reading + u'}';
                }
                units << shown;
            }
    EXPECT_EQ(joined, text) << "the units join back to the text";
    return units.join(u'|');
}

TEST(ReadingJson, HandsThePageTheTextInTheUnitsALineHoldsWhole) {
    struct Case {
        const char16_t* text;
        const char16_t* units;
    };
    const Case cases[] = {
        // A number or a letter stays with the word it is read with.
        {u"正ｎ角形の辺", u"{正|せい}ｎ{角形|かっけい}|の|{辺|へん}"},
        {u"小数第１６桁まで", u"{小数|しょうすう}|{第|だい}１６{桁|けた}|ま|で"},
        {u"ＢＣ２０００年ごろ", u"ＢＣ２０００{年|ねん}|ご|ろ"},
        // Brackets stay with what they enclose, 。 and 、 with what they follow.
        {u"「近似値を求める。」とした。", u"「{近似値|きんじち}|を|{求|もと}|め|る。」|と|し|た。"},
        {u"あいう。", u"あ|い|う。"},
        // A number is kept whole with its points, and … with it.
        {u"π＝3.14159…", u"π|＝|3.14159…"},
        {u"（ｺﾝﾋﾟｭｰﾀを利用しない）", u"（ｺ|ﾝ|ﾋﾟｭｰ|ﾀ|を|{利用|りよう}|し|な|い）"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(unitsHandedOver(text), QString::fromUtf16(c.units));
    }
}

} // namespace
