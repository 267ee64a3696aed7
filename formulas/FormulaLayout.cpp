#include "formulas/FormulaLayout.h"

#include <array>
#include <stdexcept>

namespace {

const std::array<FormulaLayout, 10> layouts{{
    {ScreenId::Form8,
     false,
     "Command2",
     "Command5",
     2640,
     {},
     "Command3",
     5760,
     "Command4",
     6600,
     7440},
    {ScreenId::Form9, true, "Command3", "Command2", 3360, 6480, "Command4", 7320, "Command5", 8160,
     9000},
    {ScreenId::Form10, true, "Command3", "Command2", 3360, 6480, "Command4", 7320, "Command5", 8160,
     9000},
    {ScreenId::Form11,
     false,
     "Command3",
     "Command2",
     3720,
     {},
     "Command4",
     7320,
     "Command5",
     8160,
     9000},
    {ScreenId::Form12,
     false,
     "Command3",
     "Command2",
     3720,
     {},
     "Command4",
     7320,
     "Command5",
     8160,
     9000},
    {ScreenId::Form13,
     false,
     "Command3",
     "Command2",
     3720,
     {},
     "Command4",
     7320,
     "Command5",
     8160,
     9000},
    {ScreenId::Form14,
     false,
     "Command3",
     "Command2",
     3720,
     {},
     "Command4",
     7320,
     "Command5",
     8160,
     9000},
    {ScreenId::Form15, true, "Command3", "Command2", 3360, 6480, "Command4", 7320, "Command5", 8160,
     9000},
    {ScreenId::Form16, true, "Command3", "Command2", 3360, 6600, "Command4", 7440, "Command5", 8280,
     9120},
    {ScreenId::Form17, true, "Command3", "Command2", 3480, 6720, "Command4", 7560, "Command5", 8400,
     9240},
}};

} // namespace

const FormulaLayout& formulaLayout(ScreenId id) {
    for (const FormulaLayout& layout : layouts)
        if (layout.id == id)
            return layout;
    throw std::out_of_range("not a formula screen");
}
