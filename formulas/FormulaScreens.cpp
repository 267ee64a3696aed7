/*
 * Chooses the screen class by the kind in the layout table; an id without a row there throws
 * std::out_of_range.
 */
#include "formulas/FormulaScreens.h"

#include "formulas/ArctanScreen.h"
#include "formulas/SeriesScreen.h"

std::unique_ptr<AppScreen> createFormulaScreen(Shell& shell, ScreenId id) {
    if (formulaLayout(id).kind == FormulaKind::Series)
        return std::make_unique<SeriesScreen>(shell, id);
    return std::make_unique<ArctanScreen>(shell, id);
}
