#pragma once

#include <QRgb>

#include <array>
#include <map>

class QImage;

// The measures of colour the tests share.
namespace colour_measures {

using Linear = std::array<double, 3>;

// An sRGB colour in linear light.
Linear linearOf(QRgb rgb);
// The relative luminance of a linear colour.
double luminance(const Linear& c);
// WCAG's contrast ratio of two colours, from 1 to 21.
double contrast(QRgb a, QRgb b);

// How many pixels of a picture have each colour (opaque).
std::map<QRgb, int> pixelCounts(const QImage& image);

// The colours of a text in a picture of it: of the colours that ink a few pixels at least, the
// one that stands furthest from its ground (the picture's commonest colour); the edges of the
// characters fall between the two.
struct Inked {
    QRgb ground;
    QRgb ink;
};
Inked inkedColours(const QImage& picture);

} // namespace colour_measures
