#pragma once

#include <QRgb>

#include <array>

// The measures of colour the tests share.
namespace colour_measures {

using Linear = std::array<double, 3>;

// An sRGB colour in linear light.
Linear linearOf(QRgb rgb);
// The relative luminance of a linear colour.
double luminance(const Linear& c);
// WCAG's contrast ratio of two colours, from 1 to 21.
double contrast(QRgb a, QRgb b);

} // namespace colour_measures
