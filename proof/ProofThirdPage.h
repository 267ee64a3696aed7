#pragma once

#include "proof/ProofPage.h"

// The third and last page of the proof.
class ProofThirdPage final : public ProofPage {
    Q_OBJECT
public:
    explicit ProofThirdPage(Shell& shell);
};
