#pragma once

#include "app/ScreenId.h"

#include <QString>

#include <optional>
#include <vector>

// One line of a formula screen's explanation. The colour, when given, is set before the
// line and stays in force for the lines after it; an empty text is a blank line.
struct ExplanationLine {
    std::optional<int> colour; // colour number
    QString text;
};

// The explanation that Next prints under the formula picture, line by line.
std::vector<ExplanationLine> formulaExplanation(ScreenId id);
