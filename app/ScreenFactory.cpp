#include "app/ScreenFactory.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"
#include "experiments/Form18.h"
#include "experiments/Form19.h"
#include "experiments/Form20.h"
#include "formulas/FormulaScreens.h"
#include "lessons/Form3.h"
#include "lessons/Form4.h"
#include "lessons/Form5.h"
#include "proof/Form21.h"
#include "proof/Form22.h"
#include "proof/Form6.h"

std::unique_ptr<AppScreen> createScreen(ScreenId id, Shell& shell) {
    switch (id) {
    case ScreenId::Form1:
        return std::make_unique<Form1>(shell);
    case ScreenId::Form2:
        return std::make_unique<Form2>(shell);
    case ScreenId::Form3:
        return std::make_unique<Form3>(shell);
    case ScreenId::Form4:
        return std::make_unique<Form4>(shell);
    case ScreenId::Form5:
        return std::make_unique<Form5>(shell);
    case ScreenId::Form6:
        return std::make_unique<Form6>(shell);
    case ScreenId::Form7:
        return std::make_unique<Form7>(shell);
    case ScreenId::Form18:
        return std::make_unique<Form18>(shell);
    case ScreenId::Form19:
        return std::make_unique<Form19>(shell);
    case ScreenId::Form20:
        return std::make_unique<Form20>(shell);
    case ScreenId::Form21:
        return std::make_unique<Form21>(shell);
    case ScreenId::Form22:
        return std::make_unique<Form22>(shell);
    default: // Form8 to Form17
        return createFormulaScreen(shell, id);
    }
}
