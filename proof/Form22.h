#pragma once

#include "proof/ProofPage.h"

// The third and last page of the proof.
class Form22 final : public ProofPage {
    Q_OBJECT
public:
    explicit Form22(Shell& shell);
};
