/*
 * Draws the title and credit inside a frame, with toolbar buttons to exit or move on to the main
 * menu. The constructor only lays out the controls; the music cue waits for activate(), so it is
 * given at each showing.
 */
#include "app/TitleScreen.h"

#include "platform/design/Fonts.h"

namespace {

// The frame around the title: the four sides of one rectangle.
constexpr int frameLeft = 240, frameTop = 600, frameRight = 5640, frameBottom = 3840;

} // namespace

TitleScreen::TitleScreen(Shell& shell) : AppScreen(shell, ScreenId::Title) {
    addExitButton();
    addToolbarButton(QStringLiteral("nextButton"), QStringLiteral("次へ"), 5040)->onClick([this] {
        next();
    });
    addToolbarRule(5880);
    // Each side starts where the last one ended: (240, 600), (5640, 600), (5640, 3840), (240,
    // 3840) and back.
    addLine({QStringLiteral("frameTop"), {frameLeft, frameTop}, {frameRight, frameTop}});
    addLine({QStringLiteral("frameRight"), {frameRight, frameTop}, {frameRight, frameBottom}});
    addLine({QStringLiteral("frameBottom"), {frameRight, frameBottom}, {frameLeft, frameBottom}});
    addLine({QStringLiteral("frameLeft"), {frameLeft, frameBottom}, {frameLeft, frameTop}});

    // Both labels share one centre line: 1920 + 2175 / 2 and 1200 + 3615 / 2 are both 3007.5.
    addLabel(QStringLiteral("titleLabel"), QStringLiteral("円環譚"), {1920, 1440, 2175, 495})
        ->setFont(fonts::named(fonts::pMincho, 20.25, true));
    addLabel(QStringLiteral("creditLabel"), QStringLiteral("制作：円環譚プロジェクト"),
             {1200, 2760, 3615, 255})
        ->setFont(fonts::named(fonts::pMincho, 11.25, true));
}

void TitleScreen::activate() {
    playCue(*this, SoundCue::Music);
}

void TitleScreen::next() {
    goTo(ScreenId::MainMenu);
}
