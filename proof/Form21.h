#pragma once

#include "proof/ProofPage.h"

// The second page of the proof.
class Form21 final : public ProofPage {
    Q_OBJECT
public:
    explicit Form21(Shell& shell);
};
