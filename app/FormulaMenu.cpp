/*
 * Builds the Period III menu from a table: each row gives a button its object name, caption, place
 * and target screen, and the constructor turns the rows into buttons whose click calls goTo.
 * Another formula needs only another row, with the array size raised to match.
 */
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

// Columns stand 1920 apart and rows 960, so buttons of 1695 by 615 leave gaps of 225 and 345.
const std::array<MenuButton, 11> menuButtons{{
    {"introductionButton", "はじめに", 720, 720, ScreenId::ThirdPeriod},
    {"machinButton", "マチン", 2640, 720, ScreenId::Machin},
    {"matsunagaPiSquaredButton", "マツナガ　ヨシスケ１", 2640, 1680, ScreenId::MatsunagaPiSquared},
    {"matsunagaPiButton", "マツナガ　ヨシスケ２", 2640, 2640, ScreenId::MatsunagaPi},
    {"vegaButton", "ベガ", 2640, 3600, ScreenId::Vega},
    {"gaussButton", "ガウス", 2640, 4560, ScreenId::Gauss},
    {"stormerButton", "ステルマー", 4560, 720, ScreenId::Stormer},
    {"rutherfordButton", "ラザフォード", 4560, 1680, ScreenId::Rutherford},
    {"wallisButton", "ウォーリス", 4560, 2640, ScreenId::Wallis},
    {"gregoryLeibnizButton", "ｸﾞﾚｺﾞﾘｰ･ﾗｲﾌﾟﾆｯﾂ", 4560, 3600, ScreenId::GregoryLeibniz},
    {"eulerButton", "オイラー", 4560, 4560, ScreenId::Euler},
}};

} // namespace

FormulaMenu::FormulaMenu(Shell& shell) : AppScreen(shell, ScreenId::FormulaMenu) {
    addExitButton();
    addToolbarButton(QStringLiteral("menuButton"), QStringLiteral("メニュー"), 6120)
        ->onClick([this] { goTo(ScreenId::MainMenu); });
    addToolbarRule(6990);
    for (const MenuButton& b : menuButtons) {
        // fromUtf8 is needed for the Japanese captions. The target is copied into the handler,
        // which outlives the loop.
        addButton(QString::fromUtf8(b.name), QString::fromUtf8(b.caption),
                  {static_cast<double>(b.left), static_cast<double>(b.top), 1695, 615})
            ->onClick([this, target = b.opens] { goTo(target); });
    }
}
