#pragma once

// Random points in the square from (500, 500) to (2500, 2500) with its inscribed circle of
// radius 1000: the share of points inside approaches π/4.
namespace montecarlo {

struct GridPoint {
    int x;
    int y;
};

inline constexpr int centre = 1500;
inline constexpr int radius = 1000;

// A point of the square from two random numbers in [0, 1): whole numbers 500 to 2500.
GridPoint pointFrom(double r1, double r2);

// Inside or on the circle.
bool insideCircle(GridPoint p);

// 4m ÷ n.
double piEstimate(int inside, int placed);

} // namespace montecarlo
