/*
 * Registers a substitute family for each of four font names and sets the application's default
 * font, built by the same helper that makes a font from family, size and style.
 */
#include "platform/Fonts.h"

#include <QApplication>

namespace fonts {

void install() {
    // Qt turns to a substitute only where the named family is missing.
    QFont::insertSubstitution(pGothic, QStringLiteral("Ume P Gothic"));
    QFont::insertSubstitution(gothic, QStringLiteral("Ume Gothic"));
    QFont::insertSubstitution(pMincho, QStringLiteral("Ume P Mincho"));
    QFont::insertSubstitution(mincho, QStringLiteral("Ume Mincho"));
    QApplication::setFont(defaultFont());
}

QFont named(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont() {
    return named(defaultFamily, defaultPointSize);
}

} // namespace fonts
