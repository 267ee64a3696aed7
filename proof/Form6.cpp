#include "proof/Form6.h"

#include "proof/ProofHeading.h"

Form6::Form6(Shell& shell)
    : ProofPage(shell, ScreenId::Form6, {8280, std::nullopt, ScreenId::Form21}) {}

void Form6::activate() {
    // Cleared first, so coming back from the next page prints the heading once, not twice.
    PictureSurface& surface = picture1();
    surface.cls();
    surface.setFontSize(proofHeadingFontSize);
    for (const HeadingLine& line : proofHeading()) {
        surface.setForeColor(line.colour);
        surface.printLine();
        surface.printLine(line.text);
    }
}
