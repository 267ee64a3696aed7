/*
 * Passes a picture straight through when the theme is not reversed; otherwise draws it into an
 * off-screen image, recolours the inked pixels and copies the result to the target.
 */
#include "platform/pictures/ThemedPicture.h"

#include "platform/design/ThemeColours.h"
#include "platform/pictures/FixedPicture.h"

#include <QImage>
#include <QPainter>

namespace themed_picture {

void render(QPainter& painter, const QString& svgResource, const QRectF& target) {
    const theme_colours::Colours& colours = theme_colours::currentColours();
    if (!colours.reversed) {
        fixed_picture::render(painter, svgResource, target);
        return;
    }
    // Drawn apart at the device's resolution, then each ink pixel recoloured, its
    // coverage kept.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A target of 200 × 50 at a ratio of 1.5 gives 300 × 75 pixels. An empty target gives a null
    // image.
    QImage ink((target.size() * ratio).toSize(), QImage::Format_ARGB32);
    if (ink.isNull())
        return;
    ink.setDevicePixelRatio(ratio);
    ink.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the loop below touches the pixels.
        QPainter p(&ink);
        fixed_picture::render(p, svgResource, QRectF(QPointF(0, 0), target.size()));
    }
    for (int y = 0; y < ink.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(row[x]) != 0)
                row[x] = theme_colours::shown(colours, row[x]);
    }
    painter.drawImage(target.topLeft(), ink);
}

} // namespace themed_picture
