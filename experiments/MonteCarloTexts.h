#pragma once

#include "experiments/ExperimentTexts.h"
#include "lessons/TextPage.h"

namespace montecarlo {

extern const PageStep explanation;
extern const EntryDialog pointsDialog;

// "打った点の総数＝ n /  entry".
QString placedCaption(int placed, double entry);
// "円の内に入った点の個数＝ m".
QString insideCaption(int inside);

} // namespace montecarlo
