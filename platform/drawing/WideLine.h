#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

// The pixels of an aliased solid line more than one device pixel wide, between two points in
// device pixels: the rows of pixels Qt's raster engine fills for such a line on an image with
// no clip of its own, found with its rule and its arithmetic (the line's outline as a rectangle
// with its corners on a grid of 1/64 pixel, walked row by row through pixel centres with edges
// in 16.16 fixed point). A drawing at a scale of 1.5 or more draws its lines that wide: set
// pixel by pixel, a line is known to the drawing as its pixels are, and a figure cleared and
// drawn again is shown again only where it changed.
namespace wideline {

using Fixed = std::int64_t; // 16.16
inline constexpr Fixed one = 65536;

inline bool sameOn26Dot6Grid(double a, double b) {
    return static_cast<int>((b - a) * 64.) == 0;
}

inline QPointF onGrid(const QPointF& p) {
    return {std::floor(p.x() * 64) * (1 / 64.0), std::floor(p.y() * 64) * (1 / 64.0)};
}

inline double safeDivide(double x, double y) {
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

inline Fixed toFixed(double x) {
    const double scaled = x * one;
    if (scaled > double(INT32_MAX) * one)
        return Fixed{INT32_MAX} * one;
    if (scaled < double(INT32_MIN) * one)
        return Fixed{INT32_MIN} * one;
    return static_cast<Fixed>(scaled);
}

inline int toInt(Fixed f) {
    return static_cast<int>(f >> 16);
}

// Calls `span(y, left, right)` for each row's pixels [left, right] of the line from `a` to `b`
// `width` times its length wide (`squareCap`: half the width longer at both ends), within
// `clip` (a whole image). False, with nothing called, where Qt would first cut the line to the
// clip (an end out of it): such a line is Qt's to draw.
template <typename Span>
bool forEachSpan(QPointF a, QPointF b, double width, bool squareCap, const QRect& clip,
                 Span&& span) {
    if (a == b || !(width > 0.0) || clip.isEmpty())
        return true;
    QPointF pa = a;
    QPointF pb = b;
    if (squareCap) {
        const QPointF delta = pb - pa;
        pa -= (0.5f * width) * delta;
        pb += (0.5f * width) * delta;
    }
    const QPointF offs = QPointF(std::abs(b.y() - a.y()), std::abs(b.x() - a.x())) * width * 0.5;
    const QRectF reach(QPointF(clip.topLeft()) - offs,
                       QPointF(clip.bottomRight() + QPoint(1, 1)) + offs);
    const auto inside = [&](const QPointF& p) {
        return std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() >= reach.left() &&
               p.x() <= reach.right() && p.y() >= reach.top() && p.y() <= reach.bottom();
    };
    if (!inside(pa) || !inside(pb))
        return false;
    {
        const QPointF d0 = a - b;
        const double w0 = d0.x() * d0.x() + d0.y() * d0.y();
        const QPointF d = pa - pb;
        const double w = d.x() * d.x() + d.y() * d.y();
        if (w == 0)
            return true;
        width *= std::sqrt(w0 / w);
    }

    if (sameOn26Dot6Grid(pa.y(), pb.y())) {
        // Level: the same as upright with the axes' roles turned.
        const double x = (pa.x() + pb.x()) * 0.5f;
        const double dx = std::abs(pb.x() - pa.x()) * 0.5f;
        const double y = pa.y();
        const double dy = width * dx;
        pa = QPointF(x, y - dy);
        pb = QPointF(x, y + dy);
        width = 1 / width;
    }

    if (sameOn26Dot6Grid(pa.x(), pb.x())) {
        // Upright: a rectangle of whole pixels.
        if (pa.y() > pb.y())
            std::swap(pa, pb);
        const double dy = pb.y() - pa.y();
        const double halfWidth = 0.5f * width * dy;
        const double right =
            std::clamp(pa.x() + halfWidth, double(clip.left()), double(clip.right() + 1));
        const double left =
            std::clamp(pa.x() - halfWidth, double(clip.left()), double(clip.right() + 1));
        pa.ry() = std::clamp(pa.y(), double(clip.top()), double(clip.bottom() + 1));
        pb.ry() = std::clamp(pb.y(), double(clip.top()), double(clip.bottom() + 1));
        if (sameOn26Dot6Grid(left, right) || sameOn26Dot6Grid(pa.y(), pb.y()))
            return true;
        const int top = static_cast<int>(pa.y() + 0.5f);
        const int bottom = pb.y() < 0.5f ? -1 : static_cast<int>(pb.y() - 0.5f);
        const int iLeft = static_cast<int>(left + 0.5f);
        const int iRight = right < 0.5f ? -1 : static_cast<int>(right - 0.5f);
        if (iRight >= iLeft)
            for (int y = top; y <= bottom; ++y)
                span(y, iLeft, iRight);
        return true;
    }

    // Slanted: the rectangle's four corners, the top one first, and the rows between them.
    if (pa.y() > pb.y())
        std::swap(pa, pb);
    QPointF delta = pb - pa;
    delta *= 0.5f * width;
    const QPointF perp(delta.y(), -delta.x());
    QPointF top, left, right, bottom;
    if (pa.x() < pb.x()) {
        top = pa + perp;
        left = pa - perp;
        right = pb + perp;
        bottom = pb - perp;
    } else {
        top = pa - perp;
        left = pb - perp;
        right = pa + perp;
        bottom = pb + perp;
    }
    top = onGrid(top);
    bottom = onGrid(bottom);
    left = onGrid(left);
    right = onGrid(right);

    const QPointF topLeftEdge = left - top;
    const QPointF topRightEdge = right - top;
    const QPointF bottomLeftEdge = bottom - left;
    const QPointF bottomRightEdge = bottom - right;
    const double topLeftSlope = safeDivide(topLeftEdge.x(), topLeftEdge.y());
    const double bottomLeftSlope = safeDivide(bottomLeftEdge.x(), bottomLeftEdge.y());
    const double topRightSlope = safeDivide(topRightEdge.x(), topRightEdge.y());
    const double bottomRightSlope = safeDivide(bottomRightEdge.x(), bottomRightEdge.y());
    const Fixed topLeftSlopeFP = toFixed(topLeftSlope);
    const Fixed topRightSlopeFP = toFixed(topRightSlope);
    const Fixed bottomLeftSlopeFP = toFixed(bottomLeftSlope);
    const Fixed bottomRightSlopeFP = toFixed(bottomRightSlope);

    const int iTop = static_cast<int>(top.y() + 0.5f);
    const int iLeft = left.y() < 0.5f ? -1 : static_cast<int>(left.y() - 0.5f);
    const int iRight = right.y() < 0.5f ? -1 : static_cast<int>(right.y() - 0.5f);
    const int iBottom = bottom.y() < 0.5f ? -1 : static_cast<int>(bottom.y() - 0.5f);
    const int iMiddle = std::min(iLeft, iRight);

    Fixed leftA = toFixed(top.x() + 0.5f + (iTop + 0.5f - top.y()) * topLeftSlope);
    Fixed leftB = toFixed(left.x() + 0.5f + (iLeft + 1.5f - left.y()) * bottomLeftSlope);
    Fixed rightA = toFixed(top.x() - 0.5f + (iTop + 0.5f - top.y()) * topRightSlope);
    Fixed rightB = toFixed(right.x() - 0.5f + (iRight + 1.5f - right.y()) * bottomRightSlope);

    int y = iTop;
    // The rows down to `next` between two edges, each moved along at its slope.
    const auto segment = [&](int next, Fixed& leftEdge, Fixed& rightEdge, Fixed leftSlope,
                             Fixed rightSlope) {
        const int first = std::min(next + 1, clip.top());
        if (y < first) {
            leftEdge += leftSlope * (first - y);
            rightEdge += rightSlope * (first - y);
            y = first;
        }
        next = std::min(next, clip.bottom());
        for (; y <= next; ++y) {
            const int x1 = std::max(toInt(leftEdge), clip.left());
            const int x2 = std::min(toInt(rightEdge), clip.right());
            if (x2 >= x1)
                span(y, x1, x2);
            leftEdge += leftSlope;
            rightEdge += rightSlope;
        }
    };
    segment(iMiddle, leftA, rightA, topLeftSlopeFP, topRightSlopeFP);
    segment(iRight, leftB, rightA, bottomLeftSlopeFP, topRightSlopeFP);
    segment(iLeft, leftA, rightB, topLeftSlopeFP, bottomRightSlopeFP);
    segment(iBottom, leftB, rightB, bottomLeftSlopeFP, bottomRightSlopeFP);
    return true;
}

// The same for a line of `width` device pixels with square ends drawn between two points of a
// drawing's logical pixels (`from`, `to`), at `ratio` device pixels a logical pixel, as Qt
// draws it through a painter scaled by `ratio`: the ends mapped as the painter maps them, and
// a line of no length a level one as wide as long.
template <typename Span>
bool forEachSpanOf(QPointF from, QPointF to, double penWidth, double ratio, const QRect& clip,
                   Span&& span) {
    const double width = penWidth * ratio;
    const QLineF line(from * ratio, to * ratio);
    if (line.p1() == line.p2()) {
        const QPointF p = from;
        const QLineF level(QPointF(p.x() - width * 0.5, p.y()) * ratio,
                           QPointF(p.x() + width * 0.5, p.y()) * ratio);
        return forEachSpan(level.p1(), level.p2(), width / level.length(), false, clip, span);
    }
    return forEachSpan(line.p1(), line.p2(), width / line.length(), true, clip, span);
}

} // namespace wideline
