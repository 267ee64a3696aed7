/*
 * Sets the toolbar at 8400, leading back to Form21 only.
 */
#include "proof/Form22.h"

Form22::Form22(Shell& shell)
    : ProofPage(shell, ScreenId::Form22, {8400, ScreenId::Form21, std::nullopt}) {}
