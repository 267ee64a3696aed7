#include "supports/LineBreaking.h"

#include <gtest/gtest.h>

namespace {

using line_breaking::breakLines;

// Every character one unit wide, as in a face of full-width characters; a word with a reading
// as wide as the wider of the two, the reading at half size.
qreal unitWidth(const RubySegment& segment) {
    return std::max<qreal>(segment.base.size(), segment.reading.size() / 2.0);
}

// The lines as text, "|" between them, a word with a reading as {word|reading}.
QString shown(const QList<line_breaking::Line>& lines) {
    QStringList out;
    for (const auto& line : lines) {
        QString text;
        for (const RubySegment& s : line.segments)
            text += s.reading.isEmpty() ? s.base : u'{' + s.base + u'|' + s.reading + u'}';
        out << text;
    }
    return out.join(u'|');
}

RubyText plain(const QString& text) {
    return {{text, {}}};
}

TEST(LineBreaking, KeepsPunctuationSmallKanaAndBracketsOnTheRightSideOfABreak) {
    struct Case {
        const char16_t* text;
        qreal width;
        const char16_t* lines;
    };
    const Case cases[] = {
        {u"あいうえおかきく", 5, u"あいうえお|かきく"},
        // 。 would start the second line: the character before it goes down with it.
        {u"あいうえお。かきく", 5, u"あいうえ|お。かきく"},
        {u"あいうえお、」かき", 5, u"あいうえ|お、」かき"},
        // 「 would end the first line: it goes down with what it opens.
        {u"あいう「えお」", 4, u"あいう|「えお」"},
        {u"あいう（１）", 4, u"あいう|（１）"},
        // Small kana and the long-vowel mark stay behind their syllable.
        {u"コンピューター", 4, u"コン|ピュー|ター"},
        {u"ｺﾝﾋﾟｭｰﾀ", 4, u"ｺﾝ|ﾋﾟｭｰ|ﾀ"},
        {u"まってっ", 2, u"まっ|てっ"},
        // Latin letters and digits, the point in a number included, stay together; only what is
        // wider than a whole line is broken between its characters.
        {u"値は3.14159です", 7, u"値は|3.14159|です"},
        {u"π＝３．１４１６と", 6, u"π＝|３．１４１６|と"},
        {u"π＝３５５／１１３で", 7, u"π＝|３５５／１１３|で"},
        {u"値は3.14159です", 4, u"値は|3.14|159で|す"},
        {u"約2000年だ", 5, u"約2000|年だ"},
        {u"３．１４２８・・・　と", 6, u"３．１４２|８・・・　と"},
        {u"In English too", 8, u"In |English |too"},
        // Nothing but characters that may not start a line: broken where it must be.
        {u"あ。。。。", 3, u"あ。。|。。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(shown(breakLines(plain(QString::fromUtf16(c.text)), c.width, unitWidth)),
                  QString::fromUtf16(c.lines));
    }
}

TEST(LineBreaking, NeverSplitsAWordWithItsReading) {
    const RubyText text{{QStringLiteral("これは"), {}},
                        {QStringLiteral("円周率"), QStringLiteral("えんしゅうりつ")},
                        {QStringLiteral("を"), {}},
                        {QStringLiteral("求"), QStringLiteral("もと")},
                        {QStringLiteral("める。"), {}}};
    // 円周率 is 3.5 wide under its reading: it does not fit after これは on a line of 5.
    EXPECT_EQ(shown(breakLines(text, 5, unitWidth)),
              QStringLiteral("これは|{円周率|えんしゅうりつ}を|{求|もと}める。"));
    // 。 stays with the word before it, even a word with a reading.
    const RubyText word{{QStringLiteral("あいう"), {}},
                        {QStringLiteral("値"), QStringLiteral("あたい")},
                        {QStringLiteral("。"), {}}};
    EXPECT_EQ(shown(breakLines(word, 4, unitWidth)), QStringLiteral("あいう|{値|あたい}。"));
    // A letter or number between words with readings goes with them: not 正ｎ | 角形.
    const RubyText polygon{{QStringLiteral("あいう"), {}},
                           {QStringLiteral("正"), QStringLiteral("せい")},
                           {QStringLiteral("ｎ"), {}},
                           {QStringLiteral("角形"), QStringLiteral("かっけい")},
                           {QStringLiteral("の"), {}}};
    EXPECT_EQ(shown(breakLines(polygon, 5, unitWidth)),
              QStringLiteral("あいう|{正|せい}ｎ{角形|かっけい}の"));
}

TEST(LineBreaking, EndsALineAtEachNewlineAndTellsWhereEachLineStands) {
    const auto lines = breakLines(plain(QStringLiteral("あいうえ\n\nかき\n")), 3, unitWidth);
    EXPECT_EQ(shown(lines), QStringLiteral("あいう|え||かき"));
    const QList<std::pair<int, int>> expected{{0, 3}, {3, 1}, {5, 0}, {6, 2}};
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].start, expected[i].first) << i;
        EXPECT_EQ(lines[i].length, expected[i].second) << i;
    }
    EXPECT_TRUE(breakLines({}, 3, unitWidth).isEmpty());
}

TEST(LineBreaking, FollowsTheWidthsTheViewMeasures) {
    // Narrow half-width letters: more of them fit.
    const auto narrow = [](const RubySegment& s) {
        qreal w = 0;
        for (const QChar c : s.base)
            w += c.unicode() < 0x80 ? 0.5 : 1;
        return w;
    };
    EXPECT_EQ(shown(breakLines(plain(QStringLiteral("ab cd efあいう")), 3, narrow)),
              QStringLiteral("ab cd |efあい|う"));
}

} // namespace
