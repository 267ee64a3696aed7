#include "platform/design/Fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

namespace fonts {

void install(bool udFace) {
    // Faces the program carries itself (a browser page has no system fonts); the desktop
    // takes them from the system and carries none.
    QDirIterator embedded(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (embedded.hasNext())
        QFontDatabase::addApplicationFont(embedded.next());
    // The universal-design face takes the place of all four, proportional for proportional.
    const QString proportional = udFace ? udPGothic : QStringLiteral("Ume P Gothic");
    const QString fixed = udFace ? udGothic : QStringLiteral("Ume Gothic");
    QFont::insertSubstitution(pGothic, proportional);
    QFont::insertSubstitution(gothic, fixed);
    QFont::insertSubstitution(pMincho, udFace ? udPGothic : QStringLiteral("Ume P Mincho"));
    QFont::insertSubstitution(mincho, udFace ? udGothic : QStringLiteral("Ume Mincho"));
    QFont::insertSubstitution(defaultFamily, proportional);
    QApplication::setFont(named(udFace ? udPGothic : defaultFamily, defaultPointSize));
}

QFont named(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    // Outlines fitted to the pixel rows only, as a Debian desktop draws them by default: the
    // widths the screens were measured with, wherever the program runs (a browser page
    // would otherwise fit the widths too and set every line narrower).
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont() {
    return named(defaultFamily, defaultPointSize);
}

} // namespace fonts
