/*
 * Keeps the differences between the runs of the five series screens as data, so that SeriesScreen
 * can follow one course without testing the screen's id. A row covers the question, the fallback
 * count with its notice, and the moments of locking, showing progress and clearing. The last three
 * rows share their timing and flags, except that Euler prints its value plain.
 */
#include "formulas/SeriesRunSettings.h"

#include "formulas/ScreenTable.h"

#include <array>

namespace {

// The text asks for a natural number of 2 or more, but askCount tests just the lower limit, so a
// count such as 2.5 goes through.
const QString termsPrompt =
    QStringLiteral("第何項目まで計算させますか？（２以上の自然数を入力してください．．．）");
const QString termsTitle = QStringLiteral("計算させる項数の入力");
const QString factorsPrompt = QStringLiteral(
    "分母・分子それぞれ何個の数字をかけ算させますか？（２以上の自然数を入力してください．．．）");
const QString factorsTitle = QStringLiteral("かけ算させる数字の数の入力");

// Two pairs of values must agree within a row. The notice spells out the default count as fixed
// text, so both change together. A row whose lock is not BeforeDialog must set clearsStopWhenSeen,
// because calculate resets the stop flag for BeforeDialog alone; otherwise a stopped run would
// make the next one end at its first step.
const std::array<SeriesRunSettings, 5> settings{{
    {.id = ScreenId::MatsunagaPiSquared,
     .prompt = termsPrompt,
     .title = termsTitle,
     .defaultCount = 100,
     .notice = QStringLiteral("　　　　第１００項まで計算します。"),
     .lock = RunLock::AfterEntry,
     .progressAt = ProgressMoment::BeforeStopTest,
     .plainValue = false,
     .clearsStopWhenSeen = true,
     .emptiesHintWhenStopped = true,
     .nextEmptiesLabels = true,
     .emptyEntryEnablesNext = true},
    {.id = ScreenId::MatsunagaPi,
     .prompt = termsPrompt,
     .title = termsTitle,
     .defaultCount = 50,
     .notice = QStringLiteral("　　　　第５０項まで計算します。"),
     .lock = RunLock::AfterDialog,
     .progressAt = ProgressMoment::AfterStep,
     .plainValue = false,
     .clearsStopWhenSeen = true,
     .emptiesHintWhenStopped = false,
     .nextEmptiesLabels = true,
     .emptyEntryEnablesNext = true},
    {.id = ScreenId::Wallis,
     .prompt = factorsPrompt,
     .title = factorsTitle,
     .defaultCount = 10000,
     .notice = QStringLiteral("　　　　分母・分子、それぞれ１００００個の数字をかけ算します。"),
     .lock = RunLock::BeforeDialog,
     .progressAt = ProgressMoment::AfterStopTest,
     .plainValue = false,
     .clearsStopWhenSeen = false,
     .emptiesHintWhenStopped = false,
     .nextEmptiesLabels = false,
     .emptyEntryEnablesNext = false},
    {.id = ScreenId::GregoryLeibniz,
     .prompt = termsPrompt,
     .title = termsTitle,
     .defaultCount = 10000,
     .notice = QStringLiteral("　　　　第１００００項まで計算します。"),
     .lock = RunLock::BeforeDialog,
     .progressAt = ProgressMoment::AfterStopTest,
     .plainValue = false,
     .clearsStopWhenSeen = false,
     .emptiesHintWhenStopped = false,
     .nextEmptiesLabels = false,
     .emptyEntryEnablesNext = false},
    {.id = ScreenId::Euler,
     .prompt = termsPrompt,
     .title = termsTitle,
     .defaultCount = 10000,
     .notice = QStringLiteral("　　　　第１００００項まで計算します。"),
     .lock = RunLock::BeforeDialog,
     .progressAt = ProgressMoment::AfterStopTest,
     .plainValue = true,
     .clearsStopWhenSeen = false,
     .emptiesHintWhenStopped = false,
     .nextEmptiesLabels = false,
     .emptyEntryEnablesNext = false},
}};

} // namespace

// Throws std::out_of_range for an arctangent screen, which has no row.
const SeriesRunSettings& seriesRunSettings(ScreenId id) {
    return rowFor(settings, id);
}
