/*
 * Fits label texts by shrinking their fonts, restarting from a point size remembered on the label
 * itself. The first call that reaches a label stores that size in a property, before any
 * shrinking; later calls read it back.
 */
#include "platform/design/TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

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
        // From the size the label was made with, each time: the face may have changed back.
        QVariant designSize = label->property("designPointSize");
        if (!designSize.isValid()) {
            designSize = label->font().pointSizeF();
            label->setProperty("designPointSize", designSize);
        }
        QFont font = label->font();
        font.setPointSizeF(designSize.toDouble());
        // From 7 points the last size tried is 6.0, since 5.75 would be under the limit.
        while (!fits(*label, font) && font.pointSizeF() - 0.25 >= smallestPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        // No size tried was enough, so the label returns to its design size.
        if (!fits(*label, font))
            font.setPointSizeF(designSize.toDouble());
        // Compared with the label's present font, so that a label shrunk earlier can grow back.
        if (font != label->font())
            label->setFont(font);
    }
}
