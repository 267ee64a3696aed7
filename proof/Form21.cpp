/*
 * Sets the toolbar at 8280, between Form6 and Form22.
 */
#include "proof/Form21.h"

Form21::Form21(Shell& shell)
    : ProofPage(shell, ScreenId::Form21, {8280, ScreenId::Form6, ScreenId::Form22}) {}
