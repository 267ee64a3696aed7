/*
 * Makes an existing data folder the working directory, and otherwise leaves that directory
 * unchanged.
 */
#include "platform/startup/desktop/DataFolder.h"

#include <QDir>

bool enterDataFolder(const QString& programDir, const QString& dataFromProgram) {
    const QDir data(QDir(programDir).filePath(dataFromProgram));
    return data.exists() && QDir::setCurrent(data.absolutePath());
}
