/*
 * Creates the series object that belongs to a screen. Its steps accumulate in the object, so each
 * run needs a new one with its own count.
 */
#include "formulas/Series.h"

#include "formulas/AlternatingSeries.h"
#include "formulas/MatsunagaSeries.h"
#include "formulas/WallisProduct.h"

#include <stdexcept>

std::unique_ptr<Series> makeSeries(ScreenId id, double n) {
    switch (id) {
    case ScreenId::MatsunagaPiSquared:
        return std::make_unique<MatsunagaPiSquaredSeries>(n);
    case ScreenId::MatsunagaPi:
        return std::make_unique<MatsunagaPiSeries>(n);
    case ScreenId::Wallis:
        return std::make_unique<WallisProduct>(n);
    case ScreenId::GregoryLeibniz:
        return std::make_unique<GregoryLeibnizSeries>(n);
    case ScreenId::Euler:
        return std::make_unique<EulerSeries>(n);
    // The arctangent screens end up here too, as they have no series to step through.
    default:
        throw std::out_of_range("not a series screen");
    }
}
