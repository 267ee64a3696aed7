#include "proof/ProofFirstPage.h"

#include "proof/ProofHeading.h"

ProofFirstPage::ProofFirstPage(Shell& shell)
    : ProofPage(shell, ScreenId::ProofFirstPage, {8280, std::nullopt, ScreenId::ProofSecondPage}) {}

void ProofFirstPage::activate() {
    // Cleared first, so coming back from the next page prints the heading once, not twice.
    PictureSurface& surface = picture();
    surface.cls();
    surface.setFontSize(proofHeadingFontSize);
    for (const HeadingLine& line : proofHeading()) {
        surface.setForeColor(line.colour);
        surface.printLine();
        surface.printLine(line.text);
    }
}
