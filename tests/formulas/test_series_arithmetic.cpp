// The series' whole-number factors stay exact past 32 bits, and Matsunaga's terms fade to 0
// without harm on a long run.
#include "formulas/AlternatingSeries.h"
#include "formulas/MatsunagaSeries.h"
#include "formulas/WallisProduct.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SeriesArithmetic, FactorsBeyondThirtyTwoBitsStayExact) {
    EulerSeries euler(1e9);
    // 65537² lies 131073 above 2^32 (4294967296), so a product cut to 32 bits would leave 131073
    // and a far larger value. One step on a fresh series isolates a single term.
    euler.step(65537); // k·k = 4295098369
    EXPECT_EQ(euler.value(), std::sqrt(12 * (1.0 / 4295098369.0)));

    GregoryLeibnizSeries leibniz(1e10);
    leibniz.step(3000000001); // 2k − 1 = 6000000001
    EXPECT_EQ(leibniz.value(), 4 * (1.0 / 6000000001.0));

    // Both products pass 2^32, and the quotient exceeds 1 by only about 1.6e-10, which a double
    // still holds.
    WallisProduct wallis(1e10);
    wallis.step(40000); // 4k² = 6400000000 over 79999 · 80001 = 6399999999
    EXPECT_EQ(wallis.value(), 2 * (6400000000.0 / 6399999999.0));

    MatsunagaPiSquaredSeries matsunaga(1e10);
    matsunaga.step(40000); // k² = 1600000000 over 80001 · 80002 = 6400240002
    EXPECT_EQ(matsunaga.value(), std::sqrt(9 * (1 + 1600000000.0 / 6400240002.0)));
}

TEST(SeriesArithmetic, MatsunagaTermsFadeToZeroAndTheValueSettles) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "Matsunaga π" : "Matsunaga π²");
        std::unique_ptr<Series> series;
        if (second)
            series = std::make_unique<MatsunagaPiSeries>(3000);
        else
            series = std::make_unique<MatsunagaPiSquaredSeries>(3000);
        const StepRange range = series->range();
        double settled = 0;
        int steps = 0;
        for (std::int64_t k = range.first; range.contains(k); k += range.stride) {
            series->step(k);
            // The value after 1000 steps must equal the one after 2999 exactly. In the π² series
            // the step factor k² / ((2k + 1)(2k + 2)) stays below 1/4, so by then a term is under
            // 4^-1000, about 1e-602, far below the smallest double, and adds 0.
            if (++steps == 1000)
                settled = series->value();
        }
        EXPECT_EQ(steps, 2999);
        EXPECT_TRUE(std::isfinite(settled));
        EXPECT_EQ(series->value(), settled);
        EXPECT_NEAR(settled, 3.141592653589793, 1e-15);
    }
}
