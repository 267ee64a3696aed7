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
    static const LeavingResets matsunaga1{{false, true, false}, {true, false, true}};
    static const LeavingResets matsunaga2{buttonsOnly, buttonsOnly};
    static const LeavingResets laterSeries{{false, true, false}, {true, true, false}};
    switch (id) {
    case ScreenId::Form8:
    case ScreenId::Form11:
    case ScreenId::Form12:
    case ScreenId::Form13:
        return arctangent;
    case ScreenId::Form14:
        return rutherford;
    case ScreenId::Form9:
        return matsunaga1;
    case ScreenId::Form10:
        return matsunaga2;
    case ScreenId::Form15:
    case ScreenId::Form16:
    case ScreenId::Form17:
        return laterSeries;
    default:
        throw std::out_of_range("not a formula screen");
    }
}
