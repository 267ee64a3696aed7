#include "platform/accessibility/Accessibility.h"
#include "platform/design/Fonts.h"
#include "platform/startup/desktop/WindowSystem.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widgets are real but need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    chooseQtForFrameByFrameRuns(); // as the program does
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // ENKAN_FONT=ud: the tests that measure texts, again in the universal-design face.
    fonts::install(qgetenv("ENKAN_FONT") == "ud");
    accessibility::install();
    return RUN_ALL_TESTS();
}
