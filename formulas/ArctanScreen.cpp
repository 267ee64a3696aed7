/*
 * Evaluates the screen's formula in a single step and prints the result below the explanation,
 * with the mouse pointer set to 13 meanwhile.
 */
#include "formulas/ArctanScreen.h"

#include "formulas/ArctanFormula.h"
#include "platform/numbers/NumberText.h"

namespace {

const QString resultPrefix = QStringLiteral("　　　　π＝");
constexpr int lightRed = 12;
constexpr double resultFontSize = 15;

} // namespace

ArctanScreen::ArctanScreen(Shell& shell, ScreenId id) : FormulaScreen(shell, id) {}

void ArctanScreen::calculate() {
    setMousePointer(13);
    // The chime starts with the click, before the value is known.
    playCue(*this, SoundCue::Finish);
    const double pi = arctanPi(arctanFormula(id()));
    PictureSurface& surface = picture();
    surface.printLine();
    surface.printLine();
    surface.setForeColor(lightRed);
    surface.setFontSize(resultFontSize);
    surface.printLine(resultPrefix + numtext::print(pi));
    // Next, which enables Calculate, is already disabled here, so another calculation first needs
    // Menu or Back.
    calculateButton().setEnabled(false);
    setMousePointer(0);
}
