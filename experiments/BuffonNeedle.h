#pragma once

#include <array>

// Buffon's needle on lines ruled 500 units apart, with needles that reach at most 250 units
// up or down: a needle crosses a line with probability 1/π, so π ≈ dropped ÷ crossing.
namespace buffon {

inline constexpr std::array<int, 5> rulings{500, 1000, 1500, 2000, 2500};
inline constexpr int width = 3000; // the ruled lines run across the whole surface

struct Needle {
    int x1;
    int y1;
    int x2;
    int y2;
};

// A needle from four random numbers in [0, 1), used in this order: the first end's x and y,
// then the horizontal and the vertical reach of the other end, each from its own number.
Needle needleFrom(double r1, double r2, double r3, double r4);

// Whether the closed vertical range of the needle holds a ruled line: an end on a line, or a
// level needle lying on one, counts.
bool crosses(int y1, int y2);

// n ÷ m.
double piEstimate(int dropped, int crossing);

} // namespace buffon
