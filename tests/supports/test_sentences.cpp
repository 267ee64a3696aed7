/*
 * Checks how a text is cut into sentences, each given as a start and length in the original
 * string. The cases compare the pieces joined with bars, so both the ends and the dropped outer
 * spaces show. One text is also cut under both line-end modes.
 */
#include "supports/Sentences.h"

#include <gtest/gtest.h>

namespace {

using sentences::LineEnds;

QString cut(const QString& text, LineEnds ends) {
    QStringList out;
    for (const auto& s : sentences::split(text, ends))
        out << text.mid(s.start, s.length);
    return out.join(u'|');
}

TEST(Sentences, EndAtTheirMarksWithTheClosingBracketsBehindThem) {
    struct Case {
        const char16_t* text;
        const char16_t* sentences;
    };
    // What follows the closing bracket decides: after 。」 a こ or と goes on with the sentence, while
    // 「 or a space lets the next one begin.
    const Case cases[] = {
        {u"円周率です。次へ進みます！本当？", u"円周率です。|次へ進みます！|本当？"},
        {u"あっ！？そうか。", u"あっ！？|そうか。"},
        // A quotation's 。 inside the sentence that quotes it.
        {u"「πは無理数である。」ことの証明", u"「πは無理数である。」ことの証明"},
        {u"彼は「行く。」と言った。次。", u"彼は「行く。」と言った。|次。"},
        {u"「来て。」「はい。」", u"「来て。」|「はい。」"},
        {u"（ただし、ｘは整数とする。）　次の式", u"（ただし、ｘは整数とする。）|次の式"},
        // Points of an ellipsis end nothing.
        {u"入力してください．．．）", u"入力してください．．．）"},
        {u"　　　　正しいπの近似値 3.1415926535897932･･･ と比べてみまょう。　",
         u"正しいπの近似値 3.1415926535897932･･･ と比べてみまょう。"},
        {u"", u""},
        {u"　　\n　", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(cut(QString::fromUtf16(c.text), LineEnds::EndSentences),
                  QString::fromUtf16(c.sentences));
    }
}

TEST(Sentences, EndAtLineEndsOfAPageButGoOnAcrossTheLinesOfALabel) {
    const QString text = QStringLiteral("　　　一行目\n\n　　二行目の\n続き。三");
    EXPECT_EQ(cut(text, LineEnds::EndSentences), QStringLiteral("一行目|二行目の|続き。|三"));
    EXPECT_EQ(cut(text, LineEnds::Continue), QStringLiteral("一行目\n\n　　二行目の\n続き。|三"));
    const auto found = sentences::split(text, LineEnds::EndSentences);
    ASSERT_EQ(found.size(), 4);
    // Three spaces, three characters, two line ends and two spaces come first: 3 + 3 + 2 + 2 = 10.
    EXPECT_EQ(found[1], (sentences::Sentence{10, 4}));
}

} // namespace
