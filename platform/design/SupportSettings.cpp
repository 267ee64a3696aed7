/*
 * Translates support settings to and from their names, and lays a choice over settings already
 * kept. themeWords is indexed by the value of Theme, so a theme and its word must hold the same
 * position in both lists. The two switches share onOff, where "standard" means off.
 */
#include "platform/design/SupportSettings.h"

#include <array>

namespace {

const std::array<const char*, 7> themeWords{
    "standard", "white-on-black", "yellow-on-black", "green-on-black", "cream", "grey", "pink",
};

// An unknown name gives nullopt, not false: in a SupportChoice the first keeps the pupil's value,
// the second switches it off.
std::optional<bool> onOff(const QString& name, QLatin1String on) {
    if (name == on)
        return true;
    if (name == QLatin1String("standard"))
        return false;
    return std::nullopt;
}

} // namespace

// With only udFace set, to false, a kept Cream theme stays and the face is turned off.
SupportSettings SupportChoice::over(SupportSettings kept) const {
    kept.theme = theme.value_or(kept.theme);
    kept.universalColours = universalColours.value_or(kept.universalColours);
    kept.udFace = udFace.value_or(kept.udFace);
    return kept;
}

namespace support_names {

QStringList themeNames() {
    QStringList names;
    for (const char* word : themeWords)
        names << QString::fromLatin1(word);
    return names;
}

QString themeName(Theme theme) {
    // at() throws for a value outside the table.
    return QString::fromLatin1(themeWords.at(static_cast<std::size_t>(theme)));
}

std::optional<Theme> themeNamed(const QString& name) {
    // The match is exact, case included: "cream" is found at index 4, which is Theme::Cream.
    for (std::size_t i = 0; i < themeWords.size(); ++i)
        if (name == QLatin1String(themeWords[i]))
            return static_cast<Theme>(i);
    return std::nullopt;
}

std::optional<bool> universalColoursNamed(const QString& name) {
    return onOff(name, QLatin1String("universal"));
}

QString universalColoursName(bool on) {
    return on ? QStringLiteral("universal") : QStringLiteral("standard");
}

std::optional<bool> udFaceNamed(const QString& name) {
    return onOff(name, QLatin1String("ud"));
}

QString udFaceName(bool on) {
    return on ? QStringLiteral("ud") : QStringLiteral("standard");
}

} // namespace support_names
