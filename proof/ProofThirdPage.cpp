/*
 * Ends the proof: its last entry, std::nullopt, names no following page.
 */
#include "proof/ProofThirdPage.h"

ProofThirdPage::ProofThirdPage(Shell& shell)
    : ProofPage(shell, ScreenId::ProofThirdPage, {8400, ScreenId::ProofSecondPage, std::nullopt}) {}
