#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// Lines and rectangles placed on a screen or a surface at design time, in twips. Their
// container paints them over its background and drawing, under its child controls.
struct LineShape {
    QString name;
    QPointF from;
    QPointF to;
    QColor colour = Qt::black;
    int width = 1;
};

struct RectShape {
    QString name;
    QRectF rect;
    QColor colour = Qt::black;
    int width = 1;
};

class ShapeLayer {
public:
    void add(LineShape line) { lines_.push_back(std::move(line)); }
    void add(RectShape rect) { rects_.push_back(std::move(rect)); }
    const std::vector<LineShape>& lines() const { return lines_; }
    const std::vector<RectShape>& rects() const { return rects_; }
    bool empty() const { return lines_.empty() && rects_.empty(); }

    // Paints every shape; `origin` is where twips (0, 0) lies, in logical pixels.
    void paint(QPainter& painter, QPointF origin) const;

private:
    std::vector<LineShape> lines_;
    std::vector<RectShape> rects_;
};

// The sunken two-pixel border of surfaces and bordered labels, inside `outer`.
void paintSunkenBorder(QPainter& painter, const QRect& outer);
inline constexpr int sunkenBorderWidth = 2;
