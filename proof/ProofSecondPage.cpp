/*
 * Places this page between the first and third proof pages.
 */
#include "proof/ProofSecondPage.h"

ProofSecondPage::ProofSecondPage(Shell& shell)
    : ProofPage(shell, ScreenId::ProofSecondPage,
                {8280, ScreenId::ProofFirstPage, ScreenId::ProofThirdPage}) {}
