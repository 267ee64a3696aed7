// What the count dialog does with each kind of entry, on one screen of each way of locking
// the buttons: the question asked, whether a run happens and with which count, the beep and
// the notice for a count below 2, and the buttons afterwards.
#include "SeriesTesting.h"

namespace {

enum class Outcome {
    Rejected, // no run, nothing printed, no sound but the button's
    Replaced, // a beep, the notice, and a run of the default count
    Runs,     // a run of the count typed
};

struct Entry {
    std::optional<QString> text; // std::nullopt: Cancel
    Outcome outcome;
    QString count; // the count the progress shows, for a run
};

const std::vector<Entry> entries{
    {std::nullopt, Outcome::Rejected, {}},
    {QString(), Outcome::Rejected, {}},
    {QStringLiteral("abc"), Outcome::Rejected, {}},
    {QStringLiteral("1e400"), Outcome::Rejected, {}},  // no double holds it
    {QStringLiteral("1e-400"), Outcome::Replaced, {}}, // a number, 0 in a double
    {QStringLiteral("1"), Outcome::Replaced, {}},
    {QStringLiteral("1.9"), Outcome::Replaced, {}},
    {QStringLiteral("0"), Outcome::Replaced, {}},
    {QStringLiteral("-3"), Outcome::Replaced, {}},
    {QStringLiteral("１００"), Outcome::Runs, QStringLiteral(" 100")},
    {QStringLiteral("2.5"), Outcome::Runs, QStringLiteral(" 2.5")},
};

struct DialogScreen {
    ScreenId id;
    QString prompt;
    QString title;
    QString defaultEntry;
    QString notice;
    QString afterRejection; // the enabled buttons
};

const QString termsPrompt =
    QStringLiteral("第何項目まで計算させますか？（２以上の自然数を入力してください．．．）");
const QString termsTitle = QStringLiteral("計算させる項数の入力");

} // namespace

class SeriesEntryTest : public SeriesRunTest, public testing::WithParamInterface<DialogScreen> {};

TEST_P(SeriesEntryTest, EachKindOfEntry) {
    const DialogScreen& param = GetParam();
    SeriesScreen& screen = ready(param.id);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.text ? entry.text->toStdString() : std::string("Cancel"));
        services.clearLog();
        const QStringList before = printedTexts(screen.picture());
        bool locked = true;
        const Run run = calculate(screen, entry.text, [&](int) {
            locked = locked && enabledButtons(screen) == QStringLiteral("Stop") &&
                     screen.mousePointer() == 13 &&
                     label(screen, "hintLabel").caption() ==
                         QStringLiteral("［中止］をクリックすると止まります．．．");
        });

        ASSERT_EQ(services.dialogs().size(), 1u);
        const FakeServices::Dialog& dialog = services.dialogs().front();
        EXPECT_EQ(dialog.text, param.prompt);
        EXPECT_EQ(dialog.title, param.title);
        EXPECT_EQ(dialog.defaultText, param.defaultEntry);

        const QString name = screen.name();
        if (entry.outcome == Outcome::Rejected) {
            EXPECT_TRUE(run.atPumps.empty());
            EXPECT_EQ(services.cues(), QStringList{name + QStringLiteral(" Button")});
            EXPECT_EQ(services.beeps(), 0);
            EXPECT_EQ(printedTexts(screen.picture()), before);
            EXPECT_EQ(enabledButtons(screen), param.afterRejection);
            continue;
        }
        const bool replaced = entry.outcome == Outcome::Replaced;
        const QString count = replaced ? u' ' + param.defaultEntry : entry.count;
        EXPECT_FALSE(run.atPumps.empty());
        EXPECT_TRUE(locked);
        EXPECT_TRUE(run.final.progress.endsWith(QStringLiteral(" / ") + count))
            << run.final.progress.toStdString();
        EXPECT_EQ(services.beeps(), replaced ? 1 : 0);
        QStringList expected = before;
        if (replaced)
            expected << QString() << param.notice;
        expected << QString() << QString(); // the end of every run
        EXPECT_EQ(printedTexts(screen.picture()), expected);
        EXPECT_EQ(services.cues(), (QStringList{name + QStringLiteral(" Button"),
                                                name + QStringLiteral(" Finish")}));
        EXPECT_EQ(enabledButtons(screen), QStringLiteral("Exit Menu Back Next"));
        EXPECT_EQ(screen.mousePointer(), 0);
        button(screen, "nextButton").click(); // Next: the explanation again, Calculate enabled
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneOfEachLock, SeriesEntryTest,
    testing::Values(
        // Stop enabled before the question, the rest locked after the entry is read.
        DialogScreen{ScreenId::MatsunagaPiSquared, termsPrompt, termsTitle, QStringLiteral("100"),
                     QStringLiteral("　　　　第１００項まで計算します。"),
                     QStringLiteral("Exit Menu Calculate Back Next")},
        // Locked as the dialog closes.
        DialogScreen{ScreenId::MatsunagaPi, termsPrompt, termsTitle, QStringLiteral("50"),
                     QStringLiteral("　　　　第５０項まで計算します。"),
                     QStringLiteral("Exit Menu Calculate Back Next")},
        // Locked before the question; a rejected entry leaves Next disabled.
        DialogScreen{
            ScreenId::Wallis,
            QStringLiteral("分母・分子それぞれ何個の数字をかけ算させますか？（２以上の自然数を入"
                           "力してください．．．）"),
            QStringLiteral("かけ算させる数字の数の入力"), QStringLiteral("10000"),
            QStringLiteral("　　　　分母・分子、それぞれ１００００個の数字をかけ算します。"),
            QStringLiteral("Exit Menu Calculate Back")}),
    [](const auto& p) { return screenName(p.param.id); });
