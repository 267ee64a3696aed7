#include "experiments/Form19.h"

Form19::Form19(Shell& shell) : AppScreen(shell, ScreenId::Form19) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("中止"), 1680, false);
    addToolbarButton(QStringLiteral("Command5"), QStringLiteral("解説"), 3720, false);
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("実験"), 4560, true, 975);
    addToolbarRule(5520);
}
