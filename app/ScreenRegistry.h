#pragma once

#include "framework/Shell.h"

#include <QPoint>

#include <array>
#include <memory>

class AppScreen;

// Owns the screens: each is created, with every control at its design value, the first time
// it is shown, and lives until the program ends.
class ScreenRegistry final : public Shell {
public:
    // Every screen stands at its design place on a design desktop whose top-left corner is at
    // `desktopOrigin` (logical pixels).
    explicit ScreenRegistry(Services& services, QPoint desktopOrigin = {});
    ~ScreenRegistry() override;
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // Creates and shows the first screen alone, the title unless a teacher's link named
    // another, and runs its Activate handler: a screen opened so behaves as one reached from
    // its menu.
    void startUp(ScreenId first = ScreenId::Title);
    // Moves the design desktop, with every screen made so far, to `desktopOrigin`.
    void moveDesktop(QPoint desktopOrigin);

    Services& services() override { return services_; }
    void switchScreen(Screen& from, ScreenId to) override;
    void confirmExit(Screen& screen, bool resumeMusic) override;

    // The screen, if it has been created.
    AppScreen* existing(ScreenId id) const;
    // The screen, created now if it never was (without showing it).
    AppScreen& screen(ScreenId id);
    // The one visible screen, if any.
    AppScreen* current() const;

private:
    void show(AppScreen& screen);

    Services& services_;
    QPoint desktopOrigin_;
    std::array<std::unique_ptr<AppScreen>, screenCount> screens_;
};
