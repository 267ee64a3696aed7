/*
 * Supplies both sides of the comparison in the lesson tests: the expected page texts, parsed from
 * a file whose name comes from the screen's catalogue name, and the observed sounds and dialogs,
 * flattened from the fake services' event log into strings.
 */
#include "lessons/LessonSupport.h"

#include "framework/ScreenCatalogue.h"
#include "support/FakeServices.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace lessontest {

namespace {

// "FirstPeriod" → "first_period"
QString snakeCase(const QString& name) {
    QString snake;
    for (const QChar c : name) {
        // The test for an empty result keeps the first capital from putting an underscore in front
        // of the name.
        if (c.isUpper() && !snake.isEmpty())
            snake += u'_';
        snake += c.toLower();
    }
    return snake;
}

} // namespace

std::map<int, QStringList> expectedSurfaces(ScreenId lesson) {
    std::map<int, QStringList> steps;
    QFile file(QStringLiteral(ENKAN_SOURCE_DIR "/tests/lessons/%1_surfaces.txt")
                   .arg(snakeCase(nameOf(lesson))));
    // An unreadable file gives an empty map and no error, so a caller has to check for that before
    // looking up a step.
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
            // The pointer stays valid as later steps are added, since a std::map does not move its
            // elements. A heading with no lines under it still gets an entry, an empty list.
            current = &steps[m.captured(1).toInt()];
            continue;
        }
        // Lines ahead of the first heading are dropped, and so are empty ones.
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
    return screenDesign(id).name;
}

} // namespace lessontest
