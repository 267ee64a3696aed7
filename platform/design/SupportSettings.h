#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The reading supports a pupil can choose: the colours of text and ground, colours that
// pupils with red–green colour-vision differences tell apart, and a universal-design face.
// Pure data; the names are those of the teacher's link (the page's address, the command line).
enum class Theme {
    Standard,      // the design's colours
    WhiteOnBlack,  // reversed: white text on black
    YellowOnBlack, // reversed: yellow text on black
    GreenOnBlack,  // reversed: green text on black
    Cream,         // a soft ground, the text in the design's colours
    Grey,
    Pink,
};

struct SupportSettings {
    Theme theme = Theme::Standard;
    bool universalColours = false; // 色覚に配慮した色
    bool udFace = false;           // UDフォント

    friend bool operator==(const SupportSettings&, const SupportSettings&) = default;
};

// What a teacher's link chose; what it leaves unset stays as the pupil last had it.
struct SupportChoice {
    std::optional<Theme> theme;
    std::optional<bool> universalColours;
    std::optional<bool> udFace;

    SupportSettings over(SupportSettings kept) const;
};

namespace support_names {

// "standard", "white-on-black", … in the order of the enum.
QStringList themeNames();
QString themeName(Theme theme);
std::optional<Theme> themeNamed(const QString& name);

// "universal" or "standard".
std::optional<bool> universalColoursNamed(const QString& name);
QString universalColoursName(bool on);
// "ud" or "standard".
std::optional<bool> udFaceNamed(const QString& name);
QString udFaceName(bool on);

} // namespace support_names
