/*
 * Builds the heading lines once and shares them between callers.
 */
#include "proof/ProofHeading.h"

const std::vector<HeadingLine>& proofHeading() {
    static const std::vector<HeadingLine> lines{
        {9, "　　「πは無理数である。」ことの証明"},
        {0, "　［証明］(背理法)"},
    };
    return lines;
}
