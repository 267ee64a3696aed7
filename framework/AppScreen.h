#pragma once

#include "framework/ScreenCatalogue.h"
#include "framework/Shell.h"
#include "framework/SoundCue.h"
#include "platform/screens/Screen.h"

// A screen of the program: its design from the catalogue, the shared toolbar pieces and the
// shell that moves between screens.
class AppScreen : public Screen {
    Q_OBJECT
public:
    AppScreen(Shell& shell, ScreenId id);

    ScreenId id() const { return id_; }

protected:
    Shell& shell() { return shell_; }

    // A toolbar button: top 0, 855 × 375 twips unless wider.
    CommandButton* addToolbarButton(const QString& name, const QString& caption, int left,
                                    bool enabled = true, int width = 855);
    // Exit "終了" at the left end; it asks before ending the program. Close requests from
    // the window system do the same.
    CommandButton* addExitButton(const QString& name = QStringLiteral("exitButton"));
    // The thin rule under the toolbar, from the left edge to `endX`.
    void addToolbarRule(int endX, const QString& name = QStringLiteral("toolbarRule"));

    // Exit: the confirmation, with the music resumed where this screen has music.
    void askToExit();
    // A navigation button without resets of its own: the cue, then the switch.
    void goTo(ScreenId target);

private:
    Shell& shell_;
    ScreenId id_;
};
