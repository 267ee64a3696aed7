/*
 * Turns the lines a surface has printed into strings a test can compare whole, keeping each run's
 * colour number but not its size.
 */
#include "support/SurfaceText.h"

#include "platform/controls/PictureSurface.h"

QStringList surfaceText(const PictureSurface& surface) {
    QStringList lines;
    for (const PrintedLine& line : surface.printedLines()) {
        QStringList runs;
        for (const PrintedRun& run : line)
            runs << QStringLiteral("(%1) \"%2\"").arg(run.colour).arg(run.text);
        lines << (runs.isEmpty() ? QStringLiteral("blank") : runs.join(QStringLiteral(" + ")));
    }
    return lines;
}
