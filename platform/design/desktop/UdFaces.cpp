#include "platform/design/UdFaces.h"

#include <QDir>
#include <QFontDatabase>

namespace ud_faces {

QList<int> load() {
    // Where Debian's package puts them (a dependency of the program's package).
    const QDir folder(QStringLiteral("/usr/share/fonts/truetype/bizud-gothic"));
    QList<int> ids;
    for (const QString& file : folder.entryList({QStringLiteral("BIZUD*.ttf")}, QDir::Files))
        if (const int id = QFontDatabase::addApplicationFont(folder.filePath(file)); id >= 0)
            ids << id;
    return ids;
}

} // namespace ud_faces
