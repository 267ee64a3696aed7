/*
 * Maps a screen id to a newly built screen object, and is the one place here that ties ids to
 * concrete classes. ScreenRegistry calls it when a slot is still empty and keeps the result, so
 * callers elsewhere should ask the registry instead.
 */
#include "app/ScreenFactory.h"

#include "app/FormulaMenu.h"
#include "app/MainMenu.h"
#include "app/TitleScreen.h"
#include "experiments/BuffonNeedleScreen.h"
#include "experiments/InscribedPolygonScreen.h"
#include "experiments/MonteCarloScreen.h"
#include "formulas/FormulaScreens.h"
#include "lessons/FirstPeriodLesson.h"
#include "lessons/SecondPeriodLesson.h"
#include "lessons/ThirdPeriodIntroduction.h"
#include "proof/ProofFirstPage.h"
#include "proof/ProofSecondPage.h"
#include "proof/ProofThirdPage.h"

// Each call builds another screen, and the caller owns it. The shell is handed on by reference and
// must outlive the screen.
std::unique_ptr<AppScreen> createScreen(ScreenId id, Shell& shell) {
    switch (id) {
    case ScreenId::Title:
        return std::make_unique<TitleScreen>(shell);
    case ScreenId::MainMenu:
        return std::make_unique<MainMenu>(shell);
    case ScreenId::FirstPeriod:
        return std::make_unique<FirstPeriodLesson>(shell);
    case ScreenId::SecondPeriod:
        return std::make_unique<SecondPeriodLesson>(shell);
    case ScreenId::ThirdPeriod:
        return std::make_unique<ThirdPeriodIntroduction>(shell);
    case ScreenId::ProofFirstPage:
        return std::make_unique<ProofFirstPage>(shell);
    case ScreenId::FormulaMenu:
        return std::make_unique<FormulaMenu>(shell);
    case ScreenId::InscribedPolygon:
        return std::make_unique<InscribedPolygonScreen>(shell);
    case ScreenId::MonteCarlo:
        return std::make_unique<MonteCarloScreen>(shell);
    case ScreenId::BuffonNeedle:
        return std::make_unique<BuffonNeedleScreen>(shell);
    case ScreenId::ProofSecondPage:
        return std::make_unique<ProofSecondPage>(shell);
    case ScreenId::ProofThirdPage:
        return std::make_unique<ProofThirdPage>(shell);
    // An id without a case of its own also lands here, and the default keeps the compiler's usual
    // missing-case warning silent, so a new screen that is not a formula needs its case added
    // above.
    default: // Machin to Euler
        return createFormulaScreen(shell, id);
    }
}
