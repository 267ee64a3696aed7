#include "platform/controls/Shapes.h"

#include "platform/design/ThemeColours.h"
#include "platform/design/Twips.h"

#include <QPainter>

void ShapeLayer::paint(QPainter& painter, QPointF origin) const {
    // Most surfaces have no shapes, and repaint at every frame of a run.
    if (lines_.empty() && rects_.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const auto at = [&](QPointF p) {
        return origin + QPointF(twips::toPixelsF(p.x()), twips::toPixelsF(p.y()));
    };
    for (const LineShape& line : lines_) {
        painter.setPen(
            QPen(theme_colours::shown(line.colour), line.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(at(line.from), at(line.to));
    }
    for (const RectShape& rect : rects_) {
        // The outline lies inside the rectangle, as a framing shape's border does.
        const QRectF outer(at(rect.rect.topLeft()), at(rect.rect.bottomRight()));
        const double half = rect.width / 2.0;
        painter.setPen(QPen(theme_colours::shown(rect.colour), rect.width, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(outer.adjusted(half, half, -half - 1, -half - 1));
    }
    painter.restore();
}

void paintSunkenBorder(QPainter& painter, const QRect& outer) {
    // Filled one pixel wide rather than stroked, so that the two frames stay one pixel each,
    // touching, whatever the display's scale: a stroked line straddles its coordinates.
    const auto frame = [&](const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(rect.x(), rect.y(), rect.width(), 1, theme_colours::shown(topLeft));
        painter.fillRect(rect.x(), rect.y(), 1, rect.height(), theme_colours::shown(topLeft));
        painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1,
                         theme_colours::shown(bottomRight));
        painter.fillRect(rect.right(), rect.y(), 1, rect.height(),
                         theme_colours::shown(bottomRight));
    };
    // QRect's right() and bottom() are the control's last pixels, so the outer frame is
    // `outer` itself.
    frame(outer, QColor(128, 128, 128), QColor(255, 255, 255));
    frame(outer.adjusted(1, 1, -1, -1), QColor(64, 64, 64), QColor(212, 208, 200));
}
