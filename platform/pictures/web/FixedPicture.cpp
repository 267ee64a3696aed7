#include "platform/pictures/FixedPicture.h"

#include <QImage>
#include <QPainter>

namespace fixed_picture {
namespace {

// The image rendered from the SVG at twice its size, in the format the painter draws without
// converting (the file may hold a palette).
QImage imageFor(const QString& svgResource) {
    QString name = svgResource;
    if (name.endsWith(QLatin1String(".svg")))
        name.replace(name.size() - 4, 4, QStringLiteral(".png"));
    QImage image = QImage(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    return image;
}

} // namespace

QSize defaultSize(const QString& svgResource) {
    return imageFor(svgResource).size() / 2;
}

void render(QPainter& painter, const QString& svgResource, const QRectF& target) {
    const QImage image = imageFor(svgResource);
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace fixed_picture
