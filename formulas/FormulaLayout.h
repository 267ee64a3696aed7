#pragma once

#include "app/ScreenId.h"

#include <optional>

// Where a formula screen's toolbar buttons stand (left edges in twips) and what they are
// called; the series screens also have Stop.
struct FormulaLayout {
    ScreenId id;
    bool series;
    const char* menuName;
    const char* calculateName;
    int calculateLeft;
    std::optional<int> stopLeft; // Command6, series screens only
    const char* backName;
    int backLeft;
    const char* nextName;
    int nextLeft;
    int ruleEnd;
};

const FormulaLayout& formulaLayout(ScreenId id);
