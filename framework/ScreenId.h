#pragma once

// The 22 screens of the program, one window each.
enum class ScreenId {
    Title = 1,          // shown at start-up, with the background music
    MainMenu,           // the hub: three lessons, three experiments, the proof
    FirstPeriod,        // history lesson: polygons, to the 35 decimals
    SecondPeriod,       // history lesson: series by hand, 1665 to 1947
    ThirdPeriod,        // introduction to the computer age, 1949 to 1989
    ProofFirstPage,     // π is irrational, page 1
    FormulaMenu,        // the introduction and the ten formula screens
    Machin,             // arctangent formula
    MatsunagaPiSquared, // series π² = 9(1 + 1²/(3·4) + …)
    MatsunagaPi,        // series π = 3(1 + 1²/(4·6) + …)
    Vega,               // arctangent formula
    Gauss,              // arctangent formula
    Stormer,            // arctangent formula (Størmer)
    Rutherford,         // arctangent formula
    Wallis,             // product
    GregoryLeibniz,     // series
    Euler,              // series of inverse squares
    InscribedPolygon,   // experiment: the inscribed regular polygon
    MonteCarlo,         // experiment: random points in a square
    BuffonNeedle,       // experiment: Buffon's needle
    ProofSecondPage,    // π is irrational, page 2
    ProofThirdPage,     // π is irrational, page 3
};

inline constexpr int screenCount = 22;

inline ScreenId screenAt(int number) {
    return static_cast<ScreenId>(number);
}
inline int screenNumber(ScreenId id) {
    return static_cast<int>(id);
}
