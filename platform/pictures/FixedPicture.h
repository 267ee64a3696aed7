#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The program's own pictures (formulas, proof steps), each an SVG in the resources, drawn at
// any size. The desktop draws the SVG itself; a browser page, which has no SVG renderer,
// draws an image that the build rendered from the same SVG at twice its size, beside it in
// the resources under the same name ending in .png.
namespace fixed_picture {

// The picture's own size in logical pixels; empty when there is no such picture.
QSize defaultSize(const QString& svgResource);
// Draws the picture into `target`; nothing when there is no such picture.
void render(QPainter& painter, const QString& svgResource, const QRectF& target);

} // namespace fixed_picture
