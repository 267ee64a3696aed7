/*
 * Gives a screen its catalogue design and the shared toolbar pieces, and passes every move and
 * exit request on to the shell.
 */
#include "framework/AppScreen.h"

#include <QIcon>

// The base is built before shell_ and id_, so its arguments come from the parameters and not from
// the members.
AppScreen::AppScreen(Shell& shell, ScreenId id)
    : Screen(shell.services(), screenDesign(id)), shell_(shell), id_(id) {
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon/enkantan.svg")));
}

CommandButton* AppScreen::addToolbarButton(const QString& name, const QString& caption, int left,
                                           bool enabled, int width) {
    return addButton(name, caption, QRectF(left, 0, width, 375), enabled);
}

CommandButton* AppScreen::addExitButton(const QString& name) {
    CommandButton* button = addToolbarButton(name, QStringLiteral("終了"), 0);
    button->onClick([this] { askToExit(); });
    setCloseRequestButton(button);
    return button;
}

void AppScreen::addToolbarRule(int endX, const QString& name) {
    // At 360 the rule lies 15 twips above the lower edge of the 375-twip buttons.
    addLine({name, QPointF(0, 360), QPointF(endX, 360)});
}

void AppScreen::askToExit() {
    shell_.confirmExit(*this, resumesMusic(id_));
}

void AppScreen::goTo(ScreenId target) {
    playCue(*this, SoundCue::Button);
    shell_.switchScreen(*this, target);
}
