#include "platform/design/Fonts.h"

#include "platform/design/TextFit.h"
#include "platform/design/UdFaces.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QWidget>

#include <utility>

namespace fonts {

namespace {

// The universal-design faces while they are in use (see ud_faces::load).
QList<int>& loadedUdFaces() {
    static QList<int> ids;
    return ids;
}

void substitute(const QString& family, const QString& face) {
    QFont::removeSubstitutions(family);
    QFont::insertSubstitution(family, face);
}

} // namespace

void install(bool udFace) {
    // Faces the program carries itself (a browser page has no system fonts); the desktop
    // takes them from the system and carries none.
    QDirIterator embedded(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (embedded.hasNext())
        QFontDatabase::addApplicationFont(embedded.next());
    use(udFace);
}

bool use(bool udFace) {
    // Loading or removing a face has Qt forget the faces it found for every font, so that
    // the fonts the controls already hold are drawn in the faces substituted now.
    QList<int>& loaded = loadedUdFaces();
    if (udFace && loaded.isEmpty()) {
        loaded = ud_faces::load();
        if (loaded.isEmpty())
            return false;
    } else if (!udFace) {
        for (const int id : std::as_const(loaded))
            QFontDatabase::removeApplicationFont(id);
        loaded.clear();
    }
    // The universal-design face takes the place of all four, proportional for proportional.
    const QString proportional = udFace ? udPGothic : QStringLiteral("Ume P Gothic");
    const QString fixed = udFace ? udGothic : QStringLiteral("Ume Gothic");
    substitute(pGothic, proportional);
    substitute(gothic, fixed);
    substitute(pMincho, udFace ? udPGothic : QStringLiteral("Ume P Mincho"));
    substitute(mincho, udFace ? udGothic : QStringLiteral("Ume Mincho"));
    substitute(defaultFamily, proportional);
    QApplication::setFont(named(udFace ? udPGothic : defaultFamily, defaultPointSize));
    // Controls whose font is their own hold the same font as before: each is given it anew,
    // and every control is told that it draws differently now.
    // Each window before its controls, each control before those inside it, which may take its
    // font.
    QList<QWidget*> widgets;
    for (QWidget* window : QApplication::topLevelWidgets())
        widgets << window << window->findChildren<QWidget*>();
    for (QWidget* widget : std::as_const(widgets))
        if (widget->testAttribute(Qt::WA_SetFont)) {
            const QFont own = refreshed(widget->font());
            widget->setFont(QFont()); // a font equal to the one it has would be left as it is
            widget->setFont(own);
        }
    // Every other control takes the application's font again, those of hidden screens too
    // (which Qt does not tell here), and each hears that it draws differently.
    for (QWidget* widget : std::as_const(widgets))
        for (const QEvent::Type type : {QEvent::ApplicationFontChange, QEvent::FontChange}) {
            QEvent changed(type);
            QCoreApplication::sendEvent(widget, &changed);
        }
    for (QWidget* window : QApplication::topLevelWidgets())
        fitLabelTexts(*window);
    return true;
}

bool udFaceInUse() {
    return !loadedUdFaces().isEmpty();
}

QFont refreshed(const QFont& font) {
    // A change to a font of its own drops the face found for it.
    QFont fresh = font;
    // The default face is named by its own name, which Qt finds without substituting: it is
    // named anew (a surface's text, which has no face of the design's own).
    if (font.family() == defaultFamily || font.family() == udPGothic)
        fresh.setFamily(defaultFont().family());
    if (font.pointSizeF() > 0) {
        fresh.setPointSizeF(font.pointSizeF() + 1);
        fresh.setPointSizeF(font.pointSizeF());
    } else {
        fresh.setPixelSize(font.pixelSize() + 1);
        fresh.setPixelSize(font.pixelSize());
    }
    return fresh;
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

QFont asPrinted(const QFont& font) {
    // The widest lesson line is 2.5 % wider in BIZ UDPGothic than in Ume P Gothic; the faces
    // are drawn at whole pixel sizes, and 11 points (14.7 pixels at the design size) fit as 13.
    constexpr double udScale = 0.92;
    if (!udFaceInUse())
        return font;
    QFont printed = font;
    printed.setPointSizeF(font.pointSizeF() * udScale);
    return printed;
}

QFont defaultFont() {
    return named(udFaceInUse() ? udPGothic : defaultFamily, defaultPointSize);
}

} // namespace fonts
