/*
 * Sets out the toolbar in the constructor, with the rule in two pieces that overlap from 5880 to
 * 8520 and together reach 9720.
 */
#include "lessons/Form4.h"

Form4::Form4(Shell& shell) : AppScreen(shell, ScreenId::Form4) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("戻る"), 8040);
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"), 8880);
    addToolbarRule(8520);
    addLine({QStringLiteral("Line2"), {5880, 360}, {9720, 360}});
}
