#include "app/FormulaMenu.h"

#include <array>

namespace {

struct MenuButton {
    const char* name;
    const char* caption;
    int left;
    int top;
    ScreenId opens;
};

const std::array<MenuButton, 11> menuButtons{{
    {"Command1", "はじめに", 720, 720, ScreenId::ThirdPeriod},
    {"Command4", "マチン", 2640, 720, ScreenId::Machin},
    {"Command5", "マツナガ　ヨシスケ１", 2640, 1680, ScreenId::MatsunagaPiSquared},
    {"Command6", "マツナガ　ヨシスケ２", 2640, 2640, ScreenId::MatsunagaPi},
    {"Command7", "ベガ", 2640, 3600, ScreenId::Vega},
    {"Command8", "ガウス", 2640, 4560, ScreenId::Gauss},
    {"Command9", "ステルマー", 4560, 720, ScreenId::Stormer},
    {"Command10", "ラザフォード", 4560, 1680, ScreenId::Rutherford},
    {"Command11", "ウォーリス", 4560, 2640, ScreenId::Wallis},
    {"Command12", "ｸﾞﾚｺﾞﾘｰ･ﾗｲﾌﾟﾆｯﾂ", 4560, 3600, ScreenId::GregoryLeibniz},
    {"Command13", "オイラー", 4560, 4560, ScreenId::Euler},
}};

} // namespace

FormulaMenu::FormulaMenu(Shell& shell) : AppScreen(shell, ScreenId::FormulaMenu) {
    addExitButton(QStringLiteral("Command2"));
    addToolbarButton(QStringLiteral("Command3"), QStringLiteral("メニュー"), 6120)->onClick([this] {
        goTo(ScreenId::MainMenu);
    });
    addToolbarRule(6990);
    for (const MenuButton& b : menuButtons) {
        addButton(QString::fromUtf8(b.name), QString::fromUtf8(b.caption),
                  {static_cast<double>(b.left), static_cast<double>(b.top), 1695, 615})
            ->onClick([this, target = b.opens] { goTo(target); });
    }
}
