/*
 * Sets out the toolbar in the constructor. Command3 and Command2 stand 840 twips apart at 855
 * wide, so their edges overlap by 15.
 */
#include "lessons/Form3.h"

Form3::Form3(Shell& shell) : AppScreen(shell, ScreenId::Form3) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("戻る"), 8040);
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"), 8880);
    addToolbarRule(9720);
}
