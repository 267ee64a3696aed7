/*
 * Builds the menu from a table: the constructor sets the heading between two blue rules, then
 * turns each table entry into one button whose click goes to that entry's screen. The buttons are
 * made once, in table order, and need no later update. Music is left to activate(), which
 * ScreenRegistry calls on showing a screen, not on creating it.
 */
#include "app/MainMenu.h"

#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"

#include <array>

namespace {

struct LessonButton {
    const char* name;
    const char* caption; // trailing blanks belong to the caption
    int top;
    ScreenId opens;
};

// The size must match the entries: one entry too many fails to compile, while too large a size
// leaves an entry with null texts that still becomes a button. Tops rise by 720 and the buttons
// are 495 high, so 225 stays free between neighbours (1200 + 495 = 1695, the next at 1920).
const std::array<LessonButton, 7> lessonButtons{{
    {"firstPeriodButton",
     "【πの歴史Ⅰ】 円に内接、外接する正ｎ角形の周の長さからπの近似値を求める。 ", 1200,
     ScreenId::FirstPeriod},
    {"secondPeriodButton",
     "【πの歴史Ⅱ】 πの無限級数や連分数から手計算によってπの近似値を求める。  ", 1920,
     ScreenId::SecondPeriod},
    {"thirdPeriodButton", "【πの歴史Ⅲ】 πの無限級数や連分数からｺﾝﾋﾟｭｰﾀによってπの近似値を求める。",
     2640, ScreenId::FormulaMenu},
    {"polygonExperimentButton",
     "【 実　験　１ 】 円に内接する正ｎ角形の周の長さからπの近似値を求める。　　　　　", 3360,
     ScreenId::InscribedPolygon},
    {"monteCarloExperimentButton",
     "【 実　験　２ 】 モンテカルロ法によってπの近似値を求める。　　　　　　　　　　　　　 ", 4080,
     ScreenId::MonteCarlo},
    {"needleExperimentButton",
     "【 実　験　３ 】 ビュホンの針によってπの近似値を求める。　  　　　　　　　　　　　　 ", 4800,
     ScreenId::BuffonNeedle},
    {"proofButton",
     "【 証　　　明 】 「πは無理数である。」ことの証明　　　　　      　　　　　　　　　　　　 ",
     5520, ScreenId::ProofFirstPage},
}};

const QString bibliography =
    QStringLiteral("  《   参考文献等　「円周率πの不思議」 ／ ホクラン　著 ／ ソラナ　出版   》");

} // namespace

MainMenu::MainMenu(Shell& shell) : AppScreen(shell, ScreenId::MainMenu) {
    const QColor blue = bgrColor(0x00FF0000);
    addExitButton();
    addToolbarRule(8880);
    addLine({QStringLiteral("titleRuleAbove"), {2400, 600}, {6240, 600}, blue, 2});
    Label* title = addLabel(QStringLiteral("titleLabel"), QStringLiteral("円環譚 メニュー"),
                            {2640, 600, 3615, 375});
    title->setFont(fonts::named(fonts::gothic, 15.75, true, true));
    title->setForeColor(blue);
    title->setAutoFillBackground(false); // the blue rules above and below show in full
    addLine({QStringLiteral("titleRuleBelow"), {2400, 960}, {6240, 960}, blue, 2});

    const QFont lessonFont = fonts::named(fonts::pMincho, 11.25, true);
    for (const LessonButton& lesson : lessonButtons) {
        CommandButton* button =
            addButton(QString::fromUtf8(lesson.name), QString::fromUtf8(lesson.caption),
                      {240, static_cast<double>(lesson.top), 8535, 495});
        button->setFont(lessonFont);
        // The id is copied into the handler, so a later click does not depend on the loop
        // variable.
        button->onClick([this, target = lesson.opens] { goTo(target); });
    }

    Label* books =
        addLabel(QStringLiteral("bibliographyLabel"), bibliography, {240, 6360, 8535, 375});
    books->setFont(fonts::named(fonts::pGothic, 11.25, true));
    books->setBorder(true);
}

void MainMenu::activate() {
    playCue(*this, SoundCue::Music);
}
