#include "proof/Form6.h"

Form6::Form6(Shell& shell)
    : ProofPage(shell, ScreenId::Form6, {8280, std::nullopt, ScreenId::Form21}) {}
