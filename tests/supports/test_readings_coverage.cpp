// Every text the program can show has a reading for each of its kanji: the texts of every
// screen in every state the gallery reaches (titles, captions, labels, printed pages, the
// pictures' words, the dialogs' questions), the question before the program ends and the
// サポート panel, each read through the readings tables compiled into the program.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "support/FakeServices.h"
#include "support/GalleryRun.h"
#include "support/Printers.h"
#include "supports/ReadingsTable.h"
#include "supports/SupportPanel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The texts of every scene of the gallery, rendered afresh.
QStringList galleryTexts() {
    QTemporaryDir out;
    EXPECT_TRUE(renderGallery(out.path()));
    QStringList texts;
    const QDir dir(out.path());
    const QStringList scenes = dir.entryList({QStringLiteral("*.shown.json")}, QDir::Files);
    EXPECT_GT(scenes.size(), 50);
    for (const QString& scene : scenes) {
        QFile file(dir.filePath(scene));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << scene.toStdString();
        for (const auto& text : QJsonDocument::fromJson(file.readAll()).array())
            texts << text.toString();
    }
    return texts;
}

// What a pupil reads before the program ends.
QString exitQuestion() {
    FakeServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    screens.screen(ScreenId::Title).findChild<QPushButton*>(QStringLiteral("exitButton"))->click();
    const auto& dialogs = services.dialogs();
    EXPECT_FALSE(dialogs.empty());
    return dialogs.empty() ? QString() : dialogs.front().text + u'\n' + dialogs.front().title;
}

QStringList panelTexts() {
    SupportPanel panel({}, [](const SupportSettings&) {});
    panel.show();
    panel.setOpen(true);
    QStringList texts{panel.windowTitle()};
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        texts << button->text() << button->accessibleName();
    for (const QLabel* label : panel.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST(ReadingsCoverage, EveryKanjiOfEveryTextTheProgramShowsHasAReading) {
    const ReadingsTable& table = ReadingsTable::program();
    EXPECT_TRUE(table.problems().isEmpty()) << table.problems().join(u'\n').toStdString();
    QStringList texts = galleryTexts();
    texts << exitQuestion() << panelTexts();
    texts.removeDuplicates();
    // Each kanji run left without a reading, with the line it stands in; and the lines whose
    // kana for a voice still hold a kanji.
    std::map<QString, std::set<QString>> unread;
    QStringList unsaid;
    int kanji = 0;
    for (const QString& text : texts) {
        for (const QString& line : text.split(u'\n')) {
            const QString kana = table.kanaText(line);
            if (std::any_of(kana.begin(), kana.end(), isKanji))
                unsaid << kana;
            for (const RubySegment& segment : table.withReadings(line)) {
                QString run;
                for (const QChar c : segment.base + u' ') {
                    kanji += isKanji(c);
                    if (isKanji(c) && segment.reading.isEmpty()) {
                        run += c;
                    } else if (!run.isEmpty()) {
                        unread[run].insert(line.trimmed());
                        run.clear();
                    }
                }
            }
        }
    }
    EXPECT_GT(kanji, 2000);
    QStringList report;
    for (const auto& [run, lines] : unread)
        report << run + QStringLiteral("\t") + *lines.begin();
    EXPECT_TRUE(unread.empty()) << report.size() << " kanji words without a reading:\n"
                                << report.join(u'\n').toStdString();
    EXPECT_TRUE(unsaid.isEmpty()) << unsaid.join(u'\n').toStdString();
}

} // namespace
