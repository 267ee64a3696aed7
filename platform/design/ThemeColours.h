#pragma once

#include "platform/design/SupportSettings.h"

#include <QColor>
#include <QPalette>

#include <array>
#include <functional>

class QObject;
class QWidget;

// The colours each theme gives the design's colours: the 16 colour numbers (a table per
// theme), any other colour of the design (the lightness of a reversed theme turned over), the
// grounds and texts of Qt's own widgets and dialogs. One theme is in use at a time in the
// program; standard gives every colour unchanged.
namespace theme_colours {

struct Colours {
    std::array<QRgb, 16> numbers; // what each colour number becomes
    QRgb ground;                  // what the design's white ground becomes
    QRgb text;                    // what the design's black text becomes
    bool reversed;                // light text on a dark ground
};

// The table's row for these settings (theme, with the universal colours or not).
Colours coloursOf(const SupportSettings& settings);

// The colour `design` becomes under `colours`.
QRgb shown(const Colours& colours, QRgb design);
// A Qt palette in the theme's colours, from the design's palette.
QPalette paletteOf(const Colours& colours, const QPalette& design);

// The settings in use, and the colours they give (standard until `use` is called).
const SupportSettings& current();
const Colours& currentColours();
QColor shown(const QColor& design);

// Makes these the settings in use: Qt's palette for the whole program follows at once, and
// every widget that holds colours of its own given with setDesignColour.
void use(const SupportSettings& settings);

// Calls `follow` with the colours that were in use whenever the theme changes, until
// `context` ends.
void onChange(QObject& context, std::function<void(const Colours& before)> follow);

// The colour `to` gives the design colour that `from` shows as `shownColour`.
QRgb reshown(QRgb shownColour, const Colours& from, const Colours& to);

// The colour the theme `to` gives a pixel that the theme `from` drew: a colour of the table
// becomes its own; one between a ground and a colour of the table (the edge of a character
// or a line) keeps its place between them.
QRgb recoloured(QRgb pixel, QRgb fromGround, QRgb toGround, const Colours& from, const Colours& to);

// Gives `widget` the colour `design` (as the theme in use shows it) for `role`, and again
// whenever the theme changes.
void setDesignColour(QWidget& widget, QPalette::ColorRole role, const QColor& design);

} // namespace theme_colours
