#include "proof/ProofPage.h"

ProofPage::ProofPage(Shell& shell, ScreenId id, const Toolbar& toolbar) : AppScreen(shell, id) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::Form2);
    });
    CommandButton* back = addToolbarButton(QStringLiteral("Command3"), QStringLiteral("戻る"),
                                           toolbar.backLeft, toolbar.back.has_value());
    if (toolbar.back)
        back->onClick([this, to = *toolbar.back] { goTo(to); });
    CommandButton* next = addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"),
                                           toolbar.backLeft + 840, toolbar.next.has_value());
    if (toolbar.next)
        next->onClick([this, to = *toolbar.next] { goTo(to); });
    addToolbarRule(design().width);
}
