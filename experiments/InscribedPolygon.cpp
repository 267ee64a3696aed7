#include "experiments/InscribedPolygon.h"

#include "platform/numbers/NumberText.h"

#include <cmath>

namespace polygon {

double centralAngle(int sides) {
    return fullTurn / sides;
}

double piEstimate(int sides) {
    const double a = centralAngle(sides);
    return std::sqrt((std::cos(a) - 1) * (std::cos(a) - 1) + std::sin(a) * std::sin(a)) * sides / 2;
}

std::optional<int> lastSidesOf(const QString& entry) {
    const std::optional<double> value = numtext::toNumber(entry);
    if (!value || *value > maxSides)
        return std::nullopt;
    // The polygons run up to the largest whole number not above the entry; anything below
    // the triangle means none at all.
    return *value < 3 ? 2 : static_cast<int>(std::floor(*value));
}

} // namespace polygon
