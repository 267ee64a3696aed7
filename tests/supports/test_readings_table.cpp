/*
 * Builds small tables from text and checks what ReadingsTable makes of them: words split off with
 * their readings, the text a voice is given, and the problems listed for lines it could not take.
 * Each test fills its own table through read(), then queries it.
 */
#include "supports/ReadingsTable.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// A leading * has a voice say the entry's readings; text after = is what it says instead. The
// short 正 and 第 entries compete with longer ones.
const QString table = QStringLiteral(R"(# a comment
{正|せい}
{正|ただ}しく
{角形|かっけい}
* {松永|まつなが}{良弼|よしすけ}
{第|だい}Ⅰ{期|き} = だいいっき
{第|だい}
)");

ReadingsTable read(const QString& text) {
    ReadingsTable t;
    t.add(text, QStringLiteral("test.txt"));
    return t;
}

TEST(ReadingsTable, TheLongestEntryThatMatchesDecides) {
    const ReadingsTable t = read(table);
    EXPECT_TRUE(t.problems().isEmpty()) << t.problems().join(u'\n').toStdString();
    // At 正しく the three-character entry beats 正 alone; before ９６ only 正 fits. Text without a
    // reading joins up, so the entry's しく and the 、 after it form one segment.
    const RubyText expected{
        {QStringLiteral("正"), QStringLiteral("ただ")},       {QStringLiteral("しく、"), {}},
        {QStringLiteral("正"), QStringLiteral("せい")},       {QStringLiteral("９６"), {}},
        {QStringLiteral("角形"), QStringLiteral("かっけい")}, {QStringLiteral("と未知"), {}}};
    EXPECT_EQ(t.withReadings(QStringLiteral("正しく、正９６角形と未知")), expected);
    // Ⅱ breaks the match with 第Ⅰ期, so 第 falls back to its short entry and 期 is left unread.
    const RubyText period{
        {QStringLiteral("第"), QStringLiteral("だい")}, {QStringLiteral("Ⅰ"), {}},
        {QStringLiteral("期"), QStringLiteral("き")},   {QStringLiteral("と"), {}},
        {QStringLiteral("第"), QStringLiteral("だい")}, {QStringLiteral("Ⅱ期"), {}}};
    EXPECT_EQ(t.withReadings(QStringLiteral("第Ⅰ期と第Ⅱ期")), period);
    EXPECT_TRUE(t.withReadings({}).isEmpty());
}

TEST(ReadingsTable, AVoiceSaysOnlyWhatTheTableSaysItShould) {
    const ReadingsTable t = read(table);
    EXPECT_EQ(t.spokenText(QStringLiteral("松永良弼は第Ⅰ期に正しく")),
              QStringLiteral("まつながよしすけはだいいっきに正しく"));
}

TEST(ReadingsTable, TellsWhatItCouldNotRead) {
    // Only the first line is good; the last is refused for having both * and =.
    const ReadingsTable t = read(QStringLiteral("{円周率|えんしゅうりつ}\n"
                                                "{円周率|えんしゅうりち}\n"
                                                "円{周率|しゅうりつ}\n"
                                                "{円周率えんしゅうりつ}\n"
                                                "{|えん}\n"
                                                "{円|}\n"
                                                "* {円|えん} = えん\n"));
    const QStringList problems = t.problems();
    ASSERT_EQ(problems.size(), 6) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("test.txt:2: read otherwise at test.txt:1")));
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("test.txt:3: a kanji without its reading")));
    for (qsizetype i = 2; i < problems.size(); ++i)
        EXPECT_TRUE(problems[i].contains(QStringLiteral("not an entry"))) << i;
    // What could be read is used.
    EXPECT_EQ(t.withReadings(QStringLiteral("円周率")),
              (RubyText{{QStringLiteral("円周率"), QStringLiteral("えんしゅうりつ")}}));
}

} // namespace
