#pragma once

#include "experiments/ExperimentTexts.h"
#include "framework/TextPage.h"

namespace polygon {

extern const PageStep explanation;
extern const EntryDialog autoDialog;

// "正 n角形".
QString sidesCaption(int sides);
// "πの近似値＝" and the estimate, already formatted.
QString estimateCaption(const QString& estimate);

} // namespace polygon
