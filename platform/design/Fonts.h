#pragma once

#include <QFont>
#include <QString>

// The screens name the classic Japanese desktop faces; they are drawn with the Ume faces,
// which have the same metrics, so the designed layouts fit.
namespace fonts {

inline const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString pMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString mincho = QStringLiteral("ＭＳ 明朝");

// The face and size of buttons and of surfaces whose face is not set.
inline const QString defaultFamily = QStringLiteral("Ume P Gothic");
inline constexpr double defaultPointSize = 9.0;

// The universal-design faces (Morisawa's BIZ UD Gothic, fonts-morisawa-bizud-gothic).
inline const QString udPGothic = QStringLiteral("BIZ UDPGothic");
inline const QString udGothic = QStringLiteral("BIZ UDGothic");

// Maps the four names to the Ume faces and makes Ume P Gothic 9 pt the default, or with
// `udFace` all of them to the universal-design faces. Call once, after the application
// object exists.
void install(bool udFace = false);
// Changes the faces while the program runs: every window's controls and labels take the new
// face at once (the labels made as small as their text needs to fit), and each surface prints
// in it from its next text on (a page of text is printed again in it). False, and nothing changed,
// when the universal-design faces cannot be had (a page that has not fetched them).
bool use(bool udFace);
bool udFaceInUse();
// The same font, drawn in the faces in use now. Qt keeps the face it found for a font across
// one change of the faces only: a font kept from before an earlier change must be made anew.
QFont refreshed(const QFont& font);

QFont named(const QString& family, double pointSize, bool bold = false, bool italic = false);
// The face of text that names none of the design's faces, in the faces in use now.
QFont defaultFont();
// `font` as a surface prints in it: the universal-design faces set Japanese a few per cent
// wider than the design's faces, so their text is printed that much smaller, and every line
// still fits where the design put it.
QFont asPrinted(const QFont& font);

} // namespace fonts
