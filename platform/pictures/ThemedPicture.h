#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The program's pictures in the colours of the theme in use: in a reversed theme the
// formula's black ink is drawn in the theme's text colour, each other ink as the theme
// shows it.
namespace themed_picture {

void render(QPainter& painter, const QString& svgResource, const QRectF& target);

} // namespace themed_picture
