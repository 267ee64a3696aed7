/*
 * Tests how the windows on show become text for reading: an outline is turned into paragraphs, the
 * paragraphs into sentences, and each sentence keeps the printed lines it came from. The helpers
 * build small outlines by hand and flatten results into string lists, so that a failure shows the
 * text itself. Some tests hand contentOf plain strings and leave the outline out; the last one
 * follows the whole path from window to line numbers.
 */
#include "supports/ReadingContent.h"

#include <gtest/gtest.h>

namespace {

using namespace accessible_outline;

// The key is what a sentence's shownIn names as its item; tests that look at the text alone leave
// it empty.
Item text(const QString& shown, const QString& key = {}) {
    Item item;
    item.kind = ItemKind::Text;
    item.key = key;
    item.text = shown;
    return item;
}

Item button(const QString& caption) {
    Item item;
    item.kind = ItemKind::Button;
    item.text = caption;
    return item;
}

// blocked is set for a window that waits behind another, such as a screen with a dialog in front.
Window window(WindowKind kind, std::vector<Item> items, bool blocked = false) {
    Window shown;
    shown.kind = kind;
    shown.blocked = blocked;
    shown.items = std::move(items);
    return shown;
}

QStringList textsOf(const std::vector<ShownParagraph>& paragraphs) {
    QStringList texts;
    for (const ShownParagraph& paragraph : paragraphs)
        texts << paragraph.text;
    return texts;
}

// Sentences are numbered through the whole content, not afresh in each paragraph, so paragraphs of
// two and one give 0, 1 and 2.
QStringList sentencesOf(const ReadingContent& content) {
    QStringList all;
    for (int i = 0; i < reading_content::sentenceCount(content); ++i)
        all << reading_content::plainText(reading_content::sentenceAt(content, i).text);
    return all;
}

TEST(ReadingContent, APrintedPageReflowsIntoParagraphsWithoutItsIndentsAndButtons) {
    Outline outline;
    Item picture;
    picture.kind = ItemKind::Picture;
    picture.name = QStringLiteral("円の図");
    outline.windows.push_back(
        window(WindowKind::Screen,
               {button(QStringLiteral("次へ")), text(QStringLiteral("【第Ⅰ期】")),
                text(QStringLiteral(
                    "\n　　　　ヨーロッパで最も有名なπの近似値は、π　＝　３５５／１１３　で、\n"
                    "　　　これを小数にすると　３．１４１５９２９２・・・　となります。\n"
                    "\n　　　　中国の祖沖之が発見しました。\n"
                    "３．１４１５９\n３．１４１６")),
                picture}));
    // The line ending in で、 is joined to the one below it, although that one is indented too,
    // while the two bare numbers at the end stay paragraphs of their own. Wide spaces inside a
    // line are kept, blank lines vanish, the button's caption is left out, and the picture is read
    // by its name.
    EXPECT_EQ(textsOf(reading_content::paragraphsOf(outline)),
              (QStringList{
                  QStringLiteral("【第Ⅰ期】"),
                  QStringLiteral("ヨーロッパで最も有名なπの近似値は、π　＝　３５５／１１３　で、"
                                 "これを小数にすると　３．１４１５９２９２・・・　となります。"),
                  QStringLiteral("中国の祖沖之が発見しました。"), QStringLiteral("３．１４１５９"),
                  QStringLiteral("３．１４１６"), QStringLiteral("円の図")}));
}

TEST(ReadingContent, ADialogInFrontIsReadInsteadOfTheScreenBehindIt) {
    Outline outline;
    outline.windows.push_back(
        window(WindowKind::Screen, {text(QStringLiteral("ページの文"))}, true));
    outline.windows.push_back(
        window(WindowKind::Alert,
               {text(QStringLiteral("終了していいですか？")), button(QStringLiteral("はい"))}));
    // Only the question comes out: the blocked screen's text is skipped, and so is the caption of
    // the dialog's own button.
    EXPECT_EQ(textsOf(reading_content::paragraphsOf(outline)),
              QStringList{QStringLiteral("終了していいですか？")});
}

TEST(ReadingContent, SentencesEndAtTheirMarksWithTheBracketsClosingBehind) {
    // The point in ３．１４ ends nothing, and neither does the ？ inside a quotation that goes on with
    // と. Two marks in a row, ！？, end one sentence together, and a text without an end mark is one
    // whole sentence.
    const struct {
        QString paragraph;
        QStringList sentences;
    } cases[] = {
        {QStringLiteral("円周率は約３．１４です。とても長い数です。"),
         {QStringLiteral("円周率は約３．１４です。"), QStringLiteral("とても長い数です。")}},
        {QStringLiteral("「どこまで続くの？」と聞きました。"),
         {QStringLiteral("「どこまで続くの？」と聞きました。")}},
        {QStringLiteral("本当ですか！？はい"),
         {QStringLiteral("本当ですか！？"), QStringLiteral("はい")}},
        {QStringLiteral("π＝３．１４１５９"), {QStringLiteral("π＝３．１４１５９")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentencesOf(reading_content::contentOf({c.paragraph})), c.sentences)
            << c.paragraph.toStdString();
    // The end of a paragraph ends a sentence as well: 三つ目 has no mark, yet it counts as the third.
    const ReadingContent two =
        reading_content::contentOf({QStringLiteral("一つ目。二つ目。"), QStringLiteral("三つ目")});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].sentences.size(), 2u);
    EXPECT_EQ(sentencesOf(two).size(), 3);
}

// Each sentence knows the lines of the screen it stands on, to be marked there while it is read.
TEST(ReadingContent, EachSentenceStandsOnTheLinesItWasPrintedOn) {
    Outline outline;
    outline.windows.push_back(window(
        WindowKind::Screen,
        {text(QStringLiteral("【第Ⅰ期】"), QStringLiteral("heading")),
         text(QStringLiteral("\n　　円周率は、円の周りの長さが\n直径の何倍かを表す数です。\n"
                             "　　とても長い数です。次の行へ続きます、\nここまで。二つ目の文。"),
              QStringLiteral("page"))}));
    const ReadingContent content =
        reading_content::contentOf(reading_content::paragraphsOf(outline));
    const struct {
        QString sentence;
        std::vector<std::pair<QString, int>> lines; // (item, line)
    } cases[] = {
        {QStringLiteral("【第Ⅰ期】"), {{QStringLiteral("heading"), 0}}},
        // Over two printed lines: both.
        {QStringLiteral("円周率は、円の周りの長さが直径の何倍かを表す数です。"),
         {{QStringLiteral("page"), 1}, {QStringLiteral("page"), 2}}},
        {QStringLiteral("とても長い数です。"), {{QStringLiteral("page"), 3}}},
        {QStringLiteral("次の行へ続きます、ここまで。"),
         {{QStringLiteral("page"), 3}, {QStringLiteral("page"), 4}}},
        {QStringLiteral("二つ目の文。"), {{QStringLiteral("page"), 4}}},
    };
    // An ASSERT, since the loop below uses n both for the table and for the content and needs them
    // equally long.
    ASSERT_EQ(reading_content::sentenceCount(content), int(std::size(cases)));
    for (int n = 0; n < int(std::size(cases)); ++n) {
        const ReadingSentence& sentence = reading_content::sentenceAt(content, n);
        EXPECT_EQ(reading_content::plainText(sentence.text), cases[n].sentence);
        std::vector<std::pair<QString, int>> lines;
        for (const ShownLine& line : sentence.shownIn)
            lines.emplace_back(line.key, line.line);
        EXPECT_EQ(lines, cases[n].lines) << cases[n].sentence.toStdString();
    }
}

} // namespace
