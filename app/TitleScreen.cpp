#include "app/TitleScreen.h"

#include "platform/Fonts.h"

namespace {

// The frame around the title: the four sides of one rectangle.
constexpr int frameLeft = 240, frameTop = 600, frameRight = 5640, frameBottom = 3840;

} // namespace

TitleScreen::TitleScreen(Shell& shell) : AppScreen(shell, ScreenId::Title) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"), 5040)->onClick([this] {
        Command2Click();
    });
    addToolbarRule(5880);
    addLine({QStringLiteral("Line2"), {frameLeft, frameTop}, {frameRight, frameTop}});
    addLine({QStringLiteral("Line3"), {frameRight, frameTop}, {frameRight, frameBottom}});
    addLine({QStringLiteral("Line4"), {frameRight, frameBottom}, {frameLeft, frameBottom}});
    addLine({QStringLiteral("Line5"), {frameLeft, frameBottom}, {frameLeft, frameTop}});

    addLabel(QStringLiteral("Label1"), QStringLiteral("円環譚"), {1920, 1440, 2175, 495})
        ->setFont(fonts::named(fonts::pMincho, 20.25, true));
    addLabel(QStringLiteral("Label3"), QStringLiteral("制作：円環譚プロジェクト"),
             {1200, 2760, 3615, 255})
        ->setFont(fonts::named(fonts::pMincho, 11.25, true));
}

void TitleScreen::activate() {
    playCue(*this, SoundCue::Music);
}

void TitleScreen::Command2Click() {
    goTo(ScreenId::MainMenu);
}
