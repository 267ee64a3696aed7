#include "platform/text/LineChange.h"

#include <algorithm>

namespace {

// How many characters two texts have the same from their beginning.
qsizetype samePrefix(const QString& a, const QString& b) {
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    return same;
}

} // namespace

double LineChange::start(double width) const {
    return area_.left() + (leftAligned_ ? 0.0 : (area_.width() - width) / 2);
}

double LineChange::advance(const QString& text, qsizetype from, qsizetype to) const {
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += characters_.advance(text[i]);
    return sum;
}

QRect LineChange::firstChangedPixel(const QString& painted, const QString& now) const {
    // A pixel elsewhere would be painted and sent to the display as a piece of its own.
    const qsizetype same = samePrefix(now, painted);
    const double x = start(advance(now, 0, now.size())) + advance(now, 0, same);
    const QString& changed = same < now.size() ? now : painted;
    const double ink = same < changed.size() ? characters_.reach(changed[same]).top() : 0.0;
    const int y = area_.top() + static_cast<int>(std::max(0.0, ink));
    return QRect(std::clamp(static_cast<int>(x), area_.left(), area_.right()),
                 std::min(y, area_.bottom()), 1, 1);
}

void LineChange::widenToInk(const QString& text, qsizetype from, qsizetype to, double& top,
                            double& bottom) const {
    for (qsizetype i = from; i < to; ++i) {
        const QRectF& reach = characters_.reach(text[i]);
        top = std::min(top, reach.top());
        bottom = std::max(bottom, reach.bottom());
    }
}

QRect LineChange::changedArea(const QString& painted, const QString& now, bool byCharacter) const {
    const qsizetype first = samePrefix(now, painted);
    qsizetype lastNow = now.size(), lastPainted = painted.size();
    while (lastNow > first && lastPainted > first && now[lastNow - 1] == painted[lastPainted - 1]) {
        --lastNow;
        --lastPainted;
    }
    // The width of the text now, and where its changed part begins and ends, in one pass.
    double widthNow = 0, toFirst = 0, toLast = 0;
    for (qsizetype i = 0; i <= now.size(); ++i) {
        if (i == first)
            toFirst = widthNow;
        if (i == lastNow)
            toLast = widthNow;
        if (i < now.size())
            widthNow += characters_.advance(now[i]);
    }
    const double widthPainted = advance(painted, 0, painted.size());
    if (!leftAligned_ && widthNow != widthPainted)
        return area_;
    if (first >= lastNow && first >= lastPainted)
        return {};
    const double left = start(widthNow) + toFirst;
    const double right =
        leftAligned_ ? std::max(start(widthNow) + widthNow, start(widthPainted) + widthPainted)
                     : start(widthNow) + toLast;
    // Glyphs reach a little past their advance; a few pixels either side cover that, and the
    // rounding of where the text starts.
    const double margin = characters_.wholeHeight() / 4.0 + 2;
    double top = area_.top(), bottom = area_.bottom() + 1;
    if (byCharacter) {
        // Of a text whose width changed, every character from the first change on moves.
        const bool moved = widthNow != widthPainted;
        double inkTop = area_.height(), inkBottom = 0;
        widenToInk(now, first, moved ? now.size() : lastNow, inkTop, inkBottom);
        widenToInk(painted, first, moved ? painted.size() : lastPainted, inkTop, inkBottom);
        if (inkTop < inkBottom) {
            top = area_.top() + inkTop;
            bottom = area_.top() + inkBottom;
        }
    }
    return QRectF(left - margin, top, right - left + 2 * margin, bottom - top).toAlignedRect() &
           area_;
}
