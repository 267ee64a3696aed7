/*
 * Fills one slot per screen on first request, so a later visit finds the same object. Start-up and
 * switching both end in show(), which runs activate() once the window is shown and picks the focus
 * last. A new screen takes the latest desktop origin; those already made are moved with it.
 */
#include "app/ScreenRegistry.h"

#include "app/ScreenFactory.h"
#include "framework/AppScreen.h"
#include "platform/design/TextFit.h"
#include "platform/screens/Services.h"

ScreenRegistry::ScreenRegistry(Services& services, QPoint desktopOrigin)
    : services_(services), desktopOrigin_(desktopOrigin) {}

// Defined here because destroying the unique_ptrs needs the complete AppScreen type.
ScreenRegistry::~ScreenRegistry() = default;

AppScreen* ScreenRegistry::existing(ScreenId id) const {
    // Screen numbers start at 1, slots at 0; a number of 0 would wrap to a huge index and make
    // at() throw.
    return screens_.at(static_cast<std::size_t>(screenNumber(id) - 1)).get();
}

AppScreen& ScreenRegistry::screen(ScreenId id) {
    auto& slot = screens_.at(static_cast<std::size_t>(screenNumber(id) - 1));
    if (!slot) {
        slot = createScreen(id, *this);
        fitLabelTexts(*slot);
        slot->placeOn(desktopOrigin_);
    }
    return *slot;
}

AppScreen* ScreenRegistry::current() const {
    for (const auto& s : screens_)
        if (s && s->isVisible())
            return s.get();
    return nullptr;
}

void ScreenRegistry::moveDesktop(QPoint desktopOrigin) {
    desktopOrigin_ = desktopOrigin;
    for (const auto& s : screens_)
        if (s)
            s->placeOn(desktopOrigin_);
}

void ScreenRegistry::show(AppScreen& target) {
    // Shown at its size and place: a platform that shows new windows full screen (a browser
    // page) would otherwise stretch it.
    target.showNormal();
    target.raise();
    target.activateWindow();
    target.activate();
    target.focusFirstUsefulButton();
}

void ScreenRegistry::startUp(ScreenId first) {
    show(screen(first));
}

void ScreenRegistry::switchScreen(Screen& from, ScreenId to) {
    // Hidden before the target is created or shown; switching to the same screen therefore hides
    // it, shows it and activates it again.
    from.hide();
    show(screen(to));
}

void ScreenRegistry::confirmExit(Screen& screen, bool resumeMusic) {
    playCue(screen, SoundCue::Exit);
    const int answer =
        services_.msgBox(screen, QStringLiteral("終了していいですか？"), QStringLiteral("πの歴史"));
    if (answer == msgBoxYes) {
        services_.end();
        // Keeps the music cue from following when end() returns.
        return;
    }
    if (resumeMusic)
        playCue(screen, SoundCue::Music);
}
