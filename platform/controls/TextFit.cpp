/*
 * Shrinks the font of labels without word wrap until their text fits, starting from the size each
 * label has at the call.
 */
#include "platform/controls/TextFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr double smallestPointSize = 6.0;

bool fits(const QLabel& label, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect room = label.contentsRect();
    return metrics.horizontalAdvance(label.text()) <= room.width() &&
           metrics.height() <= room.height();
}

} // namespace

void fitLabelTexts(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        QFont font = label->font();
        const double designSize = font.pointSizeF();
        // Testing the next size keeps the result at 6 points or more: 6.25 may still become 6.0,
        // but 6.0 stops.
        while (!fits(*label, font) && font.pointSizeF() - 0.25 >= smallestPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        // Text that overflows even at the last size tried keeps its font.
        if (font.pointSizeF() != designSize && fits(*label, font))
            label->setFont(font);
    }
}
