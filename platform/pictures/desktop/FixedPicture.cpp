/*
 * Loads the SVG anew on each call, so no renderer is kept between asking the size and drawing.
 */
#include "platform/pictures/FixedPicture.h"

#include <QSvgRenderer>

namespace fixed_picture {

QSize defaultSize(const QString& svgResource) {
    return QSvgRenderer(svgResource).defaultSize();
}

void render(QPainter& painter, const QString& svgResource, const QRectF& target) {
    QSvgRenderer renderer(svgResource);
    if (renderer.isValid())
        renderer.render(&painter, target);
}

} // namespace fixed_picture
