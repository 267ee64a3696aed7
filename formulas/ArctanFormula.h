#pragma once

#include "framework/ScreenId.h"

#include <optional>

// A Machin-type identity: π/4 as a weighted sum of arctan(1/p), arctan(1/q) and, for all but
// Machin's, arctan(1/r).
struct ArctanFormula {
    ScreenId id;
    int p;
    int q;
    std::optional<int> r;
    // π/4 from a = arctan(1/p), b = arctan(1/q), c = arctan(1/r), in the screen's own order
    // of operations (c is 0 when there is no r).
    double (*quarterPi)(double a, double b, double c);
};

const ArctanFormula& arctanFormula(ScreenId id);

// π by the formula: the arctangents in the order a, b, c, then the weighted sum, times 4.
double arctanPi(const ArctanFormula& formula);
