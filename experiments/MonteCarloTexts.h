#pragma once

#include "experiments/ExperimentTexts.h"
#include "framework/TextPage.h"

namespace montecarlo {

extern const PageStep explanation;
extern const EntryDialog pointsDialog;
// What a screen reader says of the drawing; the counts are in the labels.
extern const QString drawingDescription;

// "打った点の総数＝ n /  entry".
QString placedCaption(int placed, double entry);
// "円の内に入った点の個数＝ m".
QString insideCaption(int inside);

} // namespace montecarlo
