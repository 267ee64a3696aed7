#pragma once

#include <QString>

#include <optional>

// The regular n-gon inscribed in a circle of radius 1, whose perimeter divided by the
// diameter approaches π as n grows.
namespace polygon {

// The full turn as the lesson writes it, to 14 decimals; the vertices and the estimate use it.
inline constexpr double fullTurn = 6.28318530717958;

// The most sides a polygon can have: the side count is a 16-bit number.
inline constexpr int maxSides = 32767;

// The angle at the centre between neighbouring vertices.
double centralAngle(int sides);

// Perimeter ÷ diameter: n times the side √((cos a − 1)² + sin² a), halved.
double piEstimate(int sides);

// What an entry of the Auto dialog asks for: the last polygon to show (below 3: none), or
// no value when the entry is refused (empty, not a number, or more sides than maxSides).
std::optional<int> lastSidesOf(const QString& entry);

} // namespace polygon
