#pragma once

#include "experiments/ExperimentTexts.h"
#include "framework/TextPage.h"

namespace buffon {

extern const PageStep explanation;
extern const EntryDialog needlesDialog;
// What a screen reader says of the drawing; the counts are in the labels.
extern const QString drawingDescription;

// "落とした針の総数＝ n /  entry".
QString droppedCaption(int dropped, double entry);
// "直線と交わった針の本数＝ m".
QString crossingCaption(int crossing);

} // namespace buffon
