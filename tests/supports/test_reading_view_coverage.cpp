// Every text the program shows reads in the reading view: the text of every scene of the
// gallery (the lessons' pages, explanations, results, labels, captions, the dialogs'
// questions) laid out at every size step with furigana at the view's narrowest, and the view
// in every theme's colours and in the universal-design face.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "support/Contrast.h"
#include "support/FakeServices.h"
#include "support/GalleryRun.h"
#include "supports/LineBreaking.h"
#include "supports/ReadingPage.h"
#include "supports/ReadingView.h"
#include "supports/ReadingsTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using colour_measures::contrast;
using Drawn = ReadingPage::Drawn;

// The paragraphs the view shows beside each scene of the gallery, each text once, with the
// first scene that shows it.
std::map<QStringList, QString> sceneTexts() {
    QTemporaryDir out;
    EXPECT_TRUE(renderGallery(out.path()));
    const QDir dir(out.path());
    std::map<QStringList, QString> texts;
    for (const QString& file : dir.entryList({QStringLiteral("*.reading.json")}, QDir::Files)) {
        QFile json(dir.filePath(file));
        EXPECT_TRUE(json.open(QIODevice::ReadOnly)) << file.toStdString();
        QStringList paragraphs;
        for (const auto& paragraph : QJsonDocument::fromJson(json.readAll()).array())
            paragraphs << paragraph.toString();
        if (!paragraphs.isEmpty())
            texts.emplace(paragraphs, file.chopped(int(sizeof(".reading.json")) - 1));
    }
    return texts;
}

QRectF inkOf(const Drawn& drawn) {
    return QFontMetricsF(drawn.font).tightBoundingRect(drawn.text).translated(drawn.origin);
}

qreal advanceOf(const Drawn& drawn) {
    return QFontMetricsF(drawn.font).horizontalAdvance(drawn.text);
}

// What is wrong with the page as laid out now: each fault once, with its text.
QStringList faultsOf(const ReadingPage& page, const QScrollArea& scroll, const QString& whole) {
    QStringList faults;
    const std::vector<Drawn> drawn = page.drawn();
    QString shown;
    qreal bottom = 0;
    std::map<qreal, std::vector<const Drawn*>> lines; // the words of each line, by baseline
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        bottom = std::max(bottom, inkOf(d).bottom());
        if (d.origin.x() < -0.5 || d.origin.x() + advanceOf(d) > page.width() + 0.5)
            faults << QStringLiteral("wider than the view: ") + d.text;
        if (d.reading) {
            if (std::any_of(d.text.begin(), d.text.end(), isKanji))
                faults << QStringLiteral("a reading in kanji: ") + d.text;
            continue;
        }
        shown += d.text;
        lines[d.origin.y()].push_back(&d);
        const bool kanji = std::any_of(d.text.begin(), d.text.end(), isKanji);
        const bool read = i + 1 < drawn.size() && drawn[i + 1].reading;
        if (kanji && !read)
            faults << QStringLiteral("kanji without furigana: ") + d.text;
    }
    if (shown != whole)
        faults << QStringLiteral("not all the text is shown: ") + shown;
    // The readings stand clear of every word: their own and those of the line above.
    for (const Drawn& ruby : drawn) {
        if (!ruby.reading)
            continue;
        const QRectF ink = inkOf(ruby);
        for (const Drawn& word : drawn)
            if (!word.reading && inkOf(word).intersects(ink)) {
                faults << QStringLiteral("a reading over a word: %1 over %2, %3 px")
                              .arg(ruby.text, word.text)
                              .arg(ink.intersected(inkOf(word)).height());
                break;
            }
    }
    // Words of a line one after the other, none over the next; no line starts with 。 or the like.
    for (auto& [baseline, words] : lines) {
        std::sort(words.begin(), words.end(),
                  [](const Drawn* a, const Drawn* b) { return a->origin.x() < b->origin.x(); });
        if (line_breaking::mayNotStartLine(words.front()->text.front()))
            faults << QStringLiteral("a line starts with ") + words.front()->text;
        for (std::size_t i = 1; i < words.size(); ++i)
            if (words[i - 1]->origin.x() + advanceOf(*words[i - 1]) > words[i]->origin.x() + 0.5)
                faults << QStringLiteral("words over each other: ") + words[i]->text;
    }
    // The whole text within the page, and the page within reach of the scroll bar.
    const int reach = scroll.verticalScrollBar()->maximum() + scroll.viewport()->height();
    if (bottom > page.height() || page.height() > reach)
        faults << QStringLiteral("the end cannot be scrolled to: %1 of %2, reached %3")
                      .arg(bottom)
                      .arg(page.height())
                      .arg(reach);
    return faults;
}

QString wholeText(const ReadingContent& content) {
    QString whole;
    for (const ReadingParagraph& paragraph : content)
        for (const ReadingSentence& sentence : paragraph.sentences)
            whole += reading_content::plainText(sentence.text);
    return whole;
}

// The view at its narrowest, showing `paragraphs` at `size` with furigana.
struct NarrowView {
    ReadingView view{nullptr};
    NarrowView() {
        view.resize(ReadingView::narrowest, 480);
        view.setFurigana(true);
        view.show();
        // Nothing else is shown: the view finds no text of its own, and shows what it is given.
        view.follow();
    }
    void show(const ReadingContent& content, int size) {
        view.page().setContent(content);
        view.page().setSize(size);
        QApplication::processEvents(); // the scroll area fits the page to its new height
    }
    const QScrollArea& scroll() const { return *view.findChild<QScrollArea*>(); }
};

TEST(ReadingViewCoverage, EveryTextOfEverySceneReadsAtEverySizeStepAtTheNarrowest) {
    const std::map<QStringList, QString> texts = sceneTexts();
    // Every lesson page, explanation, result and label, and the dialogs' questions.
    EXPECT_GT(texts.size(), 60U);
    NarrowView narrow;
    QStringList report;
    for (const auto& [paragraphs, scene] : texts) {
        const ReadingContent content = reading_content::contentOf(paragraphs);
        const QString whole = wholeText(content);
        for (int size = 0; size < int(ReadingPage::sizes.size()); ++size) {
            narrow.show(content, size);
            for (const QString& fault : faultsOf(narrow.view.page(), narrow.scroll(), whole))
                report << scene + QStringLiteral(" at size ") + QString::number(size + 1) +
                              QStringLiteral(": ") + fault;
        }
    }
    report.removeDuplicates();
    EXPECT_TRUE(report.isEmpty()) << report.size() << " faults:\n"
                                  << report.join(u'\n').toStdString();
}

// The faults the check above finds, each in a small page made to have it.
TEST(ReadingViewCoverage, TheCheckFindsTextThatCannotBeRead) {
    NarrowView narrow;
    const ReadingContent content = reading_content::contentOf({QStringLiteral("円周率の値。")});
    narrow.show(content, 3);
    EXPECT_TRUE(faultsOf(narrow.view.page(), narrow.scroll(), wholeText(content)).isEmpty());
    EXPECT_FALSE(
        faultsOf(narrow.view.page(), narrow.scroll(), QStringLiteral("円周率の値。ほか")).isEmpty())
        << "text left out";
    narrow.view.setFurigana(false);
    EXPECT_TRUE(faultsOf(narrow.view.page(), narrow.scroll(), wholeText(content))
                    .join(u'\n')
                    .contains(QStringLiteral("kanji without furigana")));
    narrow.view.setFurigana(true);
}

// The first lesson's first page in the view beside it, its first sentence being read.
struct LessonInView {
    FakeServices services;
    ScreenRegistry screens{services};
    ReadingView view{nullptr};
    LessonInView() {
        screens.startUp(ScreenId::FirstPeriod);
        screens.current()->findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
        view.resize(440, 600);
        view.setFurigana(true);
        view.page().setSize(3);
        view.show();
        view.follow();
        view.page().setMarked(0);
    }
    ~LessonInView() { screens.current()->hide(); }
};

TEST(ReadingViewCoverage, TheViewTakesEachThemesColoursWithTheMarkedSentenceReadable) {
    LessonInView shown;
    ReadingPage& page = shown.view.page();
    const QRect marked = page.sentenceRect(0);
    ASSERT_FALSE(marked.isEmpty());
    for (const Theme theme : {Theme::Standard, Theme::WhiteOnBlack, Theme::YellowOnBlack,
                              Theme::GreenOnBlack, Theme::Cream, Theme::Grey, Theme::Pink}) {
        SCOPED_TRACE(support_names::themeName(theme).toStdString());
        theme_colours::use({theme, false, false});
        QApplication::processEvents(); // the controls take the new palette
        const theme_colours::Colours& colours = theme_colours::currentColours();
        const QImage picture = page.grab().toImage();
        // Below the marked sentence: the page's own ground and text.
        const auto [ground, ink] = colour_measures::inkedColours(picture.copy(
            0, marked.bottom() + 1, page.width(), page.height() - marked.bottom() - 1));
        EXPECT_EQ(ground, colours.ground | 0xFF000000);
        EXPECT_EQ(ink, colours.text | 0xFF000000);
        EXPECT_GE(contrast(ink, ground), 4.5);
        // The sentence being read, on its marker.
        const auto [marker, markedInk] = colour_measures::inkedColours(picture.copy(marked));
        EXPECT_NE(marker, ground);
        EXPECT_EQ(markedInk, colours.text | 0xFF000000);
        EXPECT_GE(contrast(markedInk, marker), 4.5);
        // The controls over the page: dark in a reversed theme, their captions read on them.
        const int pageTop = page.mapTo(&shown.view, QPoint()).y();
        const auto [tools, toolsInk] = colour_measures::inkedColours(
            shown.view.grab(QRect(0, 0, shown.view.width(), pageTop)).toImage());
        if (colours.reversed) {
            EXPECT_LT(colour_measures::luminance(colour_measures::linearOf(tools)), 0.1);
        }
        EXPECT_GE(contrast(toolsInk, tools), 4.5);
    }
    theme_colours::use({});
}

// Chosen while the view is open, the universal-design face is the view's at once, its lines
// measured again in it.
TEST(ReadingViewCoverage, TheViewShowsItsTextInTheUniversalDesignFaceOnceChosen) {
    LessonInView shown;
    ReadingPage& page = shown.view.page();
    const bool wasUd = fonts::udFaceInUse();
    ASSERT_TRUE(fonts::use(true)) << "the universal-design faces are installed";
    const QString whole = wholeText(shown.view.content());
    QApplication::processEvents();
    const std::vector<Drawn> drawn = page.drawn();
    ASSERT_FALSE(drawn.empty());
    for (const Drawn& d : drawn)
        EXPECT_EQ(QFontInfo(d.font).family(), fonts::udPGothic) << d.text.toStdString();
    const QScrollArea& scroll = *shown.view.findChild<QScrollArea*>();
    const QStringList faults = faultsOf(page, scroll, whole);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Laid out as a page made in the new face lays it out, at the same width.
    ReadingPage fresh;
    fresh.setContent(shown.view.content());
    fresh.setFurigana(true);
    fresh.setSize(page.size());
    fresh.resize(page.width(), page.height());
    const std::vector<Drawn> made = fresh.drawn();
    ASSERT_EQ(made.size(), drawn.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].origin, drawn[i].origin) << made[i].text.toStdString();
    fonts::use(wasUd);
}

} // namespace
