#pragma once

#include "proof/ProofPage.h"

// The first page of the proof that π is irrational; it prints its heading whenever shown.
class Form6 final : public ProofPage {
    Q_OBJECT
public:
    explicit Form6(Shell& shell);

    void activate() override;
};
