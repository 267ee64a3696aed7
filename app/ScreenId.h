#pragma once

// The 22 screens of the program, one window each.
enum class ScreenId {
    Form1 = 1, // title screen
    Form2,     // main menu
    Form3,     // Period I lesson
    Form4,     // Period II lesson
    Form5,     // Period III introduction
    Form6,     // proof, page 1
    Form7,     // formula menu
    Form8,     // Machin
    Form9,     // Matsunaga 1
    Form10,    // Matsunaga 2
    Form11,    // Vega
    Form12,    // Gauss
    Form13,    // Størmer
    Form14,    // Rutherford
    Form15,    // Wallis
    Form16,    // Gregory–Leibniz
    Form17,    // Euler
    Form18,    // inscribed polygons
    Form19,    // Monte Carlo
    Form20,    // Buffon's needle
    Form21,    // proof, page 2
    Form22,    // proof, page 3
};

inline constexpr int screenCount = 22;

inline ScreenId screenAt(int number) {
    return static_cast<ScreenId>(number);
}
inline int screenNumber(ScreenId id) {
    return static_cast<int>(id);
}
