#include "platform/startup/desktop/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed program enters its data folder wherever it was started; in the build folder,
// where no data folder lies beside the binary, it stays where the run command started it.
TEST(DataFolder, EnteredOnlyWhereInstalled) {
    const QString previous = QDir::currentPath();
    for (bool installed : {true, false}) {
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        QDir(prefix.path()).mkpath(QStringLiteral("bin"));
        QDir(prefix.path()).mkpath(QStringLiteral("elsewhere"));
        if (installed)
            QDir(prefix.path()).mkpath(QStringLiteral("share/enkantan"));
        const QString start = prefix.filePath(QStringLiteral("elsewhere"));
        QDir::setCurrent(start);

        const bool entered = enterDataFolder(prefix.filePath(QStringLiteral("bin")),
                                             QStringLiteral("../share/enkantan"));

        EXPECT_EQ(entered, installed);
        const QString expected =
            installed ? prefix.filePath(QStringLiteral("share/enkantan")) : start;
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(expected).canonicalPath()) << installed;
        QDir::setCurrent(previous);
    }
}

} // namespace
