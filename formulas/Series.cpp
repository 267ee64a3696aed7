#include "formulas/Series.h"

#include "formulas/AlternatingSeries.h"
#include "formulas/MatsunagaSeries.h"
#include "formulas/WallisProduct.h"

#include <stdexcept>

std::unique_ptr<Series> makeSeries(ScreenId id, double n) {
    switch (id) {
    case ScreenId::Form9:
        return std::make_unique<MatsunagaSeries1>(n);
    case ScreenId::Form10:
        return std::make_unique<MatsunagaSeries2>(n);
    case ScreenId::Form15:
        return std::make_unique<WallisProduct>(n);
    case ScreenId::Form16:
        return std::make_unique<GregoryLeibnizSeries>(n);
    case ScreenId::Form17:
        return std::make_unique<EulerSeries>(n);
    default:
        throw std::out_of_range("not a series screen");
    }
}
