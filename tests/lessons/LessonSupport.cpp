#include "lessons/LessonSupport.h"

#include "support/FakeServices.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace lessontest {

std::map<int, QStringList> expectedSurfaces(const QString& form) {
    std::map<int, QStringList> steps;
    QFile file(QStringLiteral(ENKAN_SOURCE_DIR "/tests/lessons/%1_surfaces.txt").arg(form));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return steps;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    static const QRegularExpression heading(QStringLiteral("^\\[step (\\d+)\\]$"));
    QStringList* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#'))
            continue;
        if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) {
            current = &steps[m.captured(1).toInt()];
            continue;
        }
        if (current && !line.isEmpty())
            *current << line;
    }
    return steps;
}

QStringList soundsAndDialogs(const FakeServices& services) {
    QStringList out;
    for (const FakeServices::Event& e : services.events()) {
        if (e.kind == QLatin1String("cue"))
            out << e.detail + QStringLiteral(" @") + e.shown;
        else if (e.kind == QLatin1String("beep") || e.kind == QLatin1String("msgbox"))
            out << e.kind + QStringLiteral(" @") + e.shown;
    }
    return out;
}

QString nameOf(ScreenId id) {
    return QStringLiteral("Form%1").arg(screenNumber(id));
}

} // namespace lessontest
