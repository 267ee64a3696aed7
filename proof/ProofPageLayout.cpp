/*
 * Holds the proof pages as plain tables of positions and looks them up by screen id. Each table
 * gives the size of the surface, then formulas, captions and lines, all measured from the
 * surface's inside corner. Moving an item means editing its numbers here; nothing is computed from
 * its neighbours, so whatever belongs beside it has to be moved too.
 */
#include "proof/ProofPageLayout.h"

#include <stdexcept>

namespace {

// Page 1: the polynomial f and the integral of f(t) sin πt taken apart by parts, up to ①.
ProofPageLayout page1() {
    // The groups follow the field order of ProofPageLayout; the empty last one means that no lines
    // are drawn. Neighbouring boxes may overlap slightly: "polynomial" ends at 1320 + 615 = 1935,
    // while the next begins at 1920.
    return {
        {9735, 5895},
        {
            {"derivativeNotation", "page1-derivative-notation", {840, 1080, 6015, 255}},
            {"polynomial", "page1-polynomial", {600, 1320, 7575, 615}},
            {"highDerivativesVanish", "page1-high-derivatives-vanish", {600, 1920, 8175, 255}},
            {"byPartsFirstStep", "page1-by-parts-first-step", {600, 2520, 7815, 615}},
            {"byPartsSecondStep", "page1-by-parts-second-step", {600, 3120, 5895, 735}},
            {"byPartsToTheEnd", "page1-by-parts-to-the-end", {600, 4200, 8655, 615}},
            {"equation1", "page1-equation-1", {600, 4800, 6855, 735}},
        },
        {
            {"byPartsCaption", "部分積分法を用いると、", {960, 2280, 1815, 255}},
            {"continuedCaption", "＝　・・・・・", {600, 3840, 975, 255}},
        },
        {},
    };
}

// Page 2: the values of the derivatives at 0 and 1 (②, each in a bracket), and ③.
ProofPageLayout page2() {
    // Each bracket is three lines sharing end points: out from x 2520 to 2280, down, and back to
    // 2520, where the cases' box begins. The second bracket is the first moved down by 1080 (360
    // to 1440, 1200 to 2280).
    return {
        {9735, 5895},
        {
            {"derivativesAtZero", "page2-derivatives-at-0", {840, 600, 1335, 255}},
            {"derivativesAtZeroCases", "page2-derivatives-at-0-cases", {2520, 360, 6255, 855}},
            {"derivativesAtOne", "page2-derivatives-at-1", {840, 1680, 1335, 255}},
            {"derivativesAtOneCases", "page2-derivatives-at-1-cases", {2520, 1560, 6135, 735}},
            {"equation3Left", "page2-equation-3-left", {960, 3000, 4695, 615}},
            {"equation3Right", "page2-equation-3-right", {720, 3600, 7695, 615}},
            {"integerPolynomial", "page2-integer-polynomial", {960, 4440, 3615, 255}},
            {"integrandBounds", "page2-integrand-bounds", {840, 4920, 7335, 255}},
        },
        {
            {"hereCaption", "ここで、", {720, 240, 615, 255}},
            {"substitutionCaption", "であるので、②を①に代入すると、", {720, 2520, 2655, 255}},
            {"conditionCaption", "(ただし、２ｋ≧ｎ)", {8280, 4200, 1215, 255}},
            {"nonzeroIntegralCaption", "③の左辺の積分は、０にならない。", {840, 5400, 2655, 255}},
        },
        {
            {"braceAtZeroTop", {2520, 360}, {2280, 480}},
            {"braceAtZeroStem", {2280, 480}, {2280, 1080}},
            {"braceAtZeroBottom", {2520, 1200}, {2280, 1080}},
            {"braceAtOneTop", {2520, 1440}, {2280, 1560}},
            {"braceAtOneStem", {2280, 1560}, {2280, 2160}},
            {"braceAtOneBottom", {2520, 2280}, {2280, 2160}},
        },
    };
}

// Page 3: if π² were a fraction, ③ would give an integer that tends to 0.
ProofPageLayout page3() {
    // A larger surface than on the other pages: "contradiction" reaches 720 + 9015 = 9735, which
    // is their full width.
    return {
        {9855, 6135},
        {
            {"assumption", "page3-assumption", {720, 240, 4095, 615}},
            {"clearingDenominators", "page3-clearing-denominators", {720, 1320, 7455, 495}},
            {"atLeastOne", "page3-at-least-1", {720, 1800, 8775, 495}},
            {"integralBound", "page3-integral-bound", {480, 2520, 8655, 615}},
            {"equation4", "page3-equation-4", {480, 3240, 3855, 615}},
            {"contradiction", "page3-contradiction", {720, 3840, 9015, 615}},
            {"notAFraction", "page3-not-a-fraction", {720, 4440, 3255, 615}},
        },
        {
            {"exponentBoundCaption",
             "２ｋ≧ｎ であるので、ｎ－ｋ≦［ｎ／２］　(ただし、［ｘ］は ｘ の整数部分とする。)",
             {720, 960, 5655, 255}},
            {"conclusionCaption", "ゆえに、πは無理数である。", {720, 5280, 2295, 255}},
        },
        {},
    };
}

} // namespace

const ProofPageLayout& proofPageLayout(ScreenId id) {
    // All three are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const ProofPageLayout first = page1(), second = page2(), third = page3();
    switch (id) {
    case ScreenId::ProofFirstPage:
        return first;
    case ScreenId::ProofSecondPage:
        return second;
    case ScreenId::ProofThirdPage:
        return third;
    default:
        // An id without a case throws, so a new page needs both its table and a case here.
        throw std::out_of_range("not a page of the proof");
    }
}

QString proofPictureResource(const ProofPicture& picture) {
    // "page1-polynomial" becomes ":/assets/proof/page1-polynomial.svg".
    return QStringLiteral(":/assets/proof/%1.svg").arg(picture.picture);
}
