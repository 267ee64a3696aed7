/*
 * Tells what Menu and Back clear on each formula screen. The three flags stand for picture, hint
 * and progress, in that order; the arctangent screens leave the last two false because they have
 * no such labels.
 */
#include "formulas/LeavingResets.h"

#include <stdexcept>

namespace {

constexpr LeavingReset buttonsOnly{false, false, false};
constexpr LeavingReset cleared{true, false, false};

} // namespace

const LeavingResets& leavingResets(ScreenId id) {
    // Menu keeps the explanation and the result for the next visit; Back mostly clears them.
    static const LeavingResets arctangent{buttonsOnly, cleared};
    static const LeavingResets rutherford{buttonsOnly, buttonsOnly}; // its surface keeps nothing
    // Menu empties the hint alone; Back clears the picture and the progress but leaves the hint.
    static const LeavingResets matsunagaPiSquared{{false, true, false}, {true, false, true}};
    static const LeavingResets matsunagaPi{buttonsOnly, buttonsOnly};
    static const LeavingResets laterSeries{{false, true, false}, {true, true, false}};
    switch (id) {
    case ScreenId::Machin:
    case ScreenId::Vega:
    case ScreenId::Gauss:
    case ScreenId::Stormer:
        return arctangent;
    case ScreenId::Rutherford:
        return rutherford;
    case ScreenId::MatsunagaPiSquared:
        return matsunagaPiSquared;
    case ScreenId::MatsunagaPi:
        return matsunagaPi;
    case ScreenId::Wallis:
    case ScreenId::GregoryLeibniz:
    case ScreenId::Euler:
        return laterSeries;
    // Any other id is a caller's error and throws.
    default:
        throw std::out_of_range("not a formula screen");
    }
}
