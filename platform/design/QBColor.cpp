/*
 * Makes QColor values from stored numbers: qbColor passes its palette entry through the theme in
 * use, while bgrColor only unpacks bytes and ignores the theme.
 */
#include "platform/design/QBColor.h"

#include "platform/design/ThemeColours.h"

#include <array>

QColor qbColor(int number) {
    static constexpr std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // Checked while still signed, as the cast to size_t would turn -1 into a huge index.
    if (number < 0 || number >= static_cast<int>(palette.size()))
        return theme_colours::shown(QColor(palette[0]));
    return theme_colours::shown(QColor(palette[static_cast<std::size_t>(number)]));
}

QColor bgrColor(unsigned int value) {
    // 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the top byte is ignored.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}
