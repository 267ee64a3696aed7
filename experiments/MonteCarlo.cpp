#include "experiments/MonteCarlo.h"

#include <cmath>

namespace montecarlo {

GridPoint pointFrom(double r1, double r2) {
    return {static_cast<int>(std::floor(r1 * 2001 + 500)),
            static_cast<int>(std::floor(r2 * 2001 + 500))};
}

bool insideCircle(GridPoint p) {
    // Whole-number distances squared, so a point exactly on the circle counts without rounding.
    const long dx = p.x - centre;
    const long dy = p.y - centre;
    return dx * dx + dy * dy <= long{radius} * radius;
}

double piEstimate(int inside, int placed) {
    return 4.0 * inside / placed;
}

} // namespace montecarlo
