#pragma once

#include "proof/ProofPage.h"

// The first page of the proof that π is irrational; it prints its heading whenever shown.
class ProofFirstPage final : public ProofPage {
    Q_OBJECT
public:
    explicit ProofFirstPage(Shell& shell);

    void activate() override;
};
