/*
 * Lays out a screen's toolbar: an exit button, five captioned buttons and a rule. The one click
 * action attached here belongs to Command3, which goes to ScreenId::Form2.
 */
#include "experiments/Form18.h"

Form18::Form18(Shell& shell) : AppScreen(shell, ScreenId::Form18) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("中止"), 1680);
    addToolbarButton(QStringLiteral("Command6"), QStringLiteral("解説"), 3000, false);
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("自動"), 3840, false);
    addToolbarButton(QStringLiteral("Command5"), QStringLiteral("手動"), 4680);
    addToolbarRule(9240);
}
