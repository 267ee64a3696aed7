#pragma once

#include <QList>

// The universal-design faces BIZ UDPGothic and BIZ UDGothic, loaded into the program's font
// database only while a pupil chooses them. The desktop loads them from Debian's
// fonts-morisawa-bizud-gothic, a page from the copies cut to the program's characters that it
// fetches when the face is first chosen. Implemented once for each (desktop/ and web/ beside
// this header).
namespace ud_faces {

// The ids of the faces loaded (for QFontDatabase::removeApplicationFont); none when they
// cannot be had.
QList<int> load();

} // namespace ud_faces
