#pragma once

#include "proof/ProofPage.h"

// The second page of the proof.
class ProofSecondPage final : public ProofPage {
    Q_OBJECT
public:
    explicit ProofSecondPage(Shell& shell);
};
