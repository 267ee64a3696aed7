#include "formulas/ArctanFormula.h"

#include "formulas/ScreenTable.h"

#include <array>
#include <cmath>

namespace {

// Each sum is evaluated exactly in this order, one double operation at a time, so that every
// screen prints the digits its formula really gives.
const std::array<ArctanFormula, 5> formulas{{
    {ScreenId::Machin, 5, 239, {}, [](double a, double b, double) { return 4 * a - b; }},
    {ScreenId::Vega, 5, 408, 1393,
     [](double a, double b, double c) { return (4 * a - (b + b)) + c; }},
    {ScreenId::Gauss, 18, 57, 239,
     [](double a, double b, double c) { return (8 * b + 12 * a) - 5 * c; }},
    {ScreenId::Stormer, 8, 57, 239,
     [](double a, double b, double c) { return ((b + b) + 6 * a) + c; }},
    {ScreenId::Rutherford, 5, 70, 99, [](double a, double b, double c) { return (4 * a - b) + c; }},
}};

double arctanOfInverse(int n) {
    return std::atan(1.0 / n);
}

} // namespace

const ArctanFormula& arctanFormula(ScreenId id) {
    return rowFor(formulas, id);
}

double arctanPi(const ArctanFormula& formula) {
    const double a = arctanOfInverse(formula.p);
    const double b = arctanOfInverse(formula.q);
    const double c = formula.r ? arctanOfInverse(*formula.r) : 0.0;
    const double t = formula.quarterPi(a, b, c);
    return 4 * t;
}
