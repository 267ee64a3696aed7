#pragma once

#include <QProcess>
#include <QString>

#include <map>

// Renders the whole gallery (tests/gallery) into `out` with the offscreen platform and the
// variables of `environment` (ENKAN_THEME, …) added to this process's: true when it ended well.
// Inline, since only the tests know where the gallery's program is (ENKAN_GALLERY_PROGRAM).
inline bool renderGallery(const QString& out, const std::map<QString, QString>& environment = {}) {
    QProcess gallery;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : environment)
        variables.insert(name, value);
    gallery.setProcessEnvironment(variables);
    gallery.start(QStringLiteral(ENKAN_GALLERY_PROGRAM), {out});
    return gallery.waitForFinished(120000) && gallery.exitStatus() == QProcess::NormalExit &&
           gallery.exitCode() == 0;
}
