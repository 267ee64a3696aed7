// The five arctangent identities, each evaluated in its screen's order of operations, give π
// to the last few bits of a double and print as π to 15 digits.
#include "formulas/ArctanFormula.h"
#include "framework/ScreenCatalogue.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numbers>

namespace {

std::int64_t ulpsBetween(double a, double b) {
    // Positive doubles are ordered like their bit patterns.
    return std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b);
}

} // namespace

TEST(ArctanFormulas, EachGivesPiWithinFourUlpAndPrintsFifteenDigits) {
    for (ScreenId id : {ScreenId::Machin, ScreenId::Vega, ScreenId::Gauss, ScreenId::Stormer,
                        ScreenId::Rutherford}) {
        SCOPED_TRACE(screenDesign(id).name.toStdString());
        const double pi = arctanPi(arctanFormula(id));
        EXPECT_LE(std::abs(ulpsBetween(pi, std::numbers::pi)), 4);
        EXPECT_EQ(numtext::print(pi), QStringLiteral(" 3.14159265358979 "));
    }
}
