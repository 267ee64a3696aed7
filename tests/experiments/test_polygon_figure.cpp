// The inscribed polygons are drawn from vertices found by turning one into the next; their
// pixels must be exactly those of vertices at the library's cosine and sine of each
// accumulated angle. ctest runs these again at fractional scales, where dots are squares of
// device pixels placed by Qt.
#include "experiments/ExperimentFixture.h"
#include "experiments/InscribedPolygon.h"
#include "experiments/PolygonFigure.h"
#include "platform/controls/PictureSurface.h"

#include <cmath>
#include <vector>

namespace {

// The polygon as its formula gives it: each vertex at the library's cosine and sine of the
// angle accumulated side by side.
void drawPolygonByFormula(PictureSurface& surface, int sides) {
    const auto vertexAt = [](double angle) {
        return QPointF(200 * std::cos(angle) + 320, 200 * std::sin(angle) + 320);
    };
    const double step = polygon::centralAngle(sides);
    double angle = 0;
    surface.pset(vertexAt(angle), 12);
    std::vector<QPointF> vertices;
    for (int k = 0; k < sides; ++k) {
        angle += step;
        vertices.push_back(vertexAt(angle));
    }
    surface.lineThrough(vertices, 12);
}

class PolygonFigure : public ExperimentTest {
protected:
    void SetUp() override { open(ScreenId::InscribedPolygon); }

    // The side counts in [first, last] with no pixel different from the formula's polygon.
    std::vector<int> differing(int first, int last, int stride = 1) {
        PictureSurface& surface = picture();
        std::vector<int> found;
        for (int sides = first; sides <= last; sides += stride) {
            surface.cls();
            polygon::drawPolygon(surface, sides);
            const QImage drawn = surface.image();
            surface.cls();
            drawPolygonByFormula(surface, sides);
            if (surface.image() != drawn)
                found.push_back(sides);
        }
        return found;
    }
};

TEST_F(PolygonFigure, EveryPolygonOfAnAutoRunHasTheFormulasPixels) {
    EXPECT_EQ(differing(3, 1000), std::vector<int>{});
}

TEST_F(PolygonFigure, PolygonsUpToTheLargestSideCountHaveTheFormulasPixels) {
    // Thousands of vertices each, up to the largest count the Auto dialog takes.
    EXPECT_EQ(differing(1001, polygon::maxSides, 997), std::vector<int>{});
    EXPECT_EQ(differing(polygon::maxSides, polygon::maxSides), std::vector<int>{});
}

} // namespace
