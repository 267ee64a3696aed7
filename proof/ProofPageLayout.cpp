#include "proof/ProofPageLayout.h"

#include <stdexcept>

namespace {

// Page 1: the polynomial f and the integral of f(t) sin πt taken apart by parts, up to ①.
ProofPageLayout page1() {
    return {
        {9735, 5895},
        {
            {"Picture2", "p1-picture2", {840, 1080, 6015, 255}},
            {"Picture3", "p1-picture3", {600, 1320, 7575, 615}},
            {"Picture4", "p1-picture4", {600, 1920, 8175, 255}},
            {"Picture5", "p1-picture5", {600, 2520, 7815, 615}},
            {"Picture6", "p1-picture6", {600, 3120, 5895, 735}},
            {"Picture7", "p1-picture7", {600, 4200, 8655, 615}},
            {"Picture8", "p1-picture8", {600, 4800, 6855, 735}},
        },
        {
            {"Label1", "部分積分法を用いると、", {960, 2280, 1815, 255}},
            {"Label2", "＝　・・・・・", {600, 3840, 975, 255}},
        },
        {},
    };
}

// Page 2: the values of the derivatives at 0 and 1 (②, each in a bracket), and ③.
ProofPageLayout page2() {
    return {
        {9735, 5895},
        {
            {"Picture2", "p2-picture2", {840, 600, 1335, 255}},
            {"Picture3", "p2-picture3", {2520, 360, 6255, 855}},
            {"Picture4", "p2-picture4", {840, 1680, 1335, 255}},
            {"Picture5", "p2-picture5", {2520, 1560, 6135, 735}},
            {"Picture6", "p2-picture6", {960, 3000, 4695, 615}},
            {"Picture7", "p2-picture7", {720, 3600, 7695, 615}},
            {"Picture8", "p2-picture8", {960, 4440, 3615, 255}},
            {"Picture9", "p2-picture9", {840, 4920, 7335, 255}},
        },
        {
            {"Label1", "ここで、", {720, 240, 615, 255}},
            {"Label2", "であるので、②を①に代入すると、", {720, 2520, 2655, 255}},
            {"Label3", "(ただし、２ｋ≧ｎ)", {8280, 4200, 1215, 255}},
            {"Label4", "③の左辺の積分は、０にならない。", {840, 5400, 2655, 255}},
        },
        {
            {"Line3", {2520, 360}, {2280, 480}},
            {"Line2", {2280, 480}, {2280, 1080}},
            {"Line4", {2520, 1200}, {2280, 1080}},
            {"Line6", {2520, 1440}, {2280, 1560}},
            {"Line5", {2280, 1560}, {2280, 2160}},
            {"Line7", {2520, 2280}, {2280, 2160}},
        },
    };
}

// Page 3: if π² were a fraction, ③ would give an integer that tends to 0.
ProofPageLayout page3() {
    return {
        {9855, 6135},
        {
            {"Picture2", "p3-picture2", {720, 240, 4095, 615}},
            {"Picture3", "p3-picture3", {720, 1320, 7455, 495}},
            {"Picture4", "p3-picture4", {720, 1800, 8775, 495}},
            {"Picture5", "p3-picture5", {480, 2520, 8655, 615}},
            {"Picture6", "p3-picture6", {480, 3240, 3855, 615}},
            {"Picture7", "p3-picture7", {720, 3840, 9015, 615}},
            {"Picture8", "p3-picture8", {720, 4440, 3255, 615}},
        },
        {
            {"Label1",
             "２ｋ≧ｎ であるので、ｎ－ｋ≦［ｎ／２］　(ただし、［ｘ］は ｘ の整数部分とする。)",
             {720, 960, 5655, 255}},
            {"Label2", "ゆえに、πは無理数である。", {720, 5280, 2295, 255}},
        },
        {},
    };
}

} // namespace

const ProofPageLayout& proofPageLayout(ScreenId id) {
    static const ProofPageLayout first = page1(), second = page2(), third = page3();
    switch (id) {
    case ScreenId::ProofFirstPage:
        return first;
    case ScreenId::ProofSecondPage:
        return second;
    case ScreenId::ProofThirdPage:
        return third;
    default:
        throw std::out_of_range("not a page of the proof");
    }
}

QString proofPictureResource(const ProofPicture& picture) {
    return QStringLiteral(":/assets/proof/%1.svg").arg(picture.picture);
}
