#include "formulas/FormulaScreen.h"

FormulaScreen::FormulaScreen(Shell& shell, ScreenId id)
    : AppScreen(shell, id), layout_(formulaLayout(id)) {
    const auto name = [](const char* n) { return QString::fromLatin1(n); };
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(name(layout_.menuName), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    addToolbarButton(name(layout_.calculateName), QStringLiteral("計　　算"), layout_.calculateLeft,
                     false, 1695);
    if (layout_.stopLeft)
        addToolbarButton(QStringLiteral("Command6"), QStringLiteral("中止"), *layout_.stopLeft);
    addToolbarButton(name(layout_.backName), QStringLiteral("戻る"), layout_.backLeft)
        ->onClick([this] { goTo(ScreenId::Form7); });
    addToolbarButton(name(layout_.nextName), QStringLiteral("次へ"), layout_.nextLeft);
    addToolbarRule(layout_.ruleEnd);
}
