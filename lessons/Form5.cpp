/*
 * Sets out the toolbar in the constructor; the last button ends at 9000 + 855 = 9855, 15 twips
 * beyond the rule.
 */
#include "lessons/Form5.h"

Form5::Form5(Shell& shell) : AppScreen(shell, ScreenId::Form5) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("戻る"), 8160);
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"), 9000);
    addToolbarRule(9840);
}
