#include "platform/design/ThemeColours.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace theme_colours {
namespace {

// The design's 16 colours, by number.
constexpr std::array<QRgb, 16> designNumbers{
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};

// Light colours on black, each at 7 : 1 or more against it, each keeping the hue of its
// design colour; black and white swap. Number 7 (light grey) is a ground in the design.
constexpr std::array<QRgb, 16> reversedNumbers{
    0xFFFFFFFF, 0xFF8CAAFF, 0xFF6EDC6E, 0xFF5ADCDC, 0xFFFF8C8C, 0xFFE68CFF, 0xFFDCDC6E, 0xFF141414,
    0xFFAAAAAA, 0xFF78A0FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF6E6E, 0xFFFF78FF, 0xFFFFFF00, 0xFF000000,
};

// Colours that pupils with the common red–green differences tell apart (after the Japanese
// colour universal design palette): red becomes vermilion, green a blue that is not the
// design's blue. On the design's grounds, and on black.
struct Universal {
    int number;
    QRgb onLight;
    QRgb onDark;
};
constexpr std::array<Universal, 4> universalNumbers{{
    {2, 0xFF0082C8, 0xFF50E6E6},  // green → sky blue
    {4, 0xFFB43C00, 0xFFFFA064},  // dark red → dark vermilion
    {10, 0xFF4DC4FF, 0xFF50E6E6}, // light green → light sky blue
    {12, 0xFFFF4B00, 0xFFFF8C50}, // red → vermilion
}};

constexpr QRgb reversedHighlight = 0xFF1E3C78;
constexpr QRgb reversedDisabledText = 0xFFC0C0C0;

struct ThemeRow {
    Theme theme;
    QRgb ground;
    QRgb text;
    bool reversed;
};
constexpr std::array<ThemeRow, 7> themeRows{{
    {Theme::Standard, 0xFFFFFFFF, 0xFF000000, false},
    {Theme::WhiteOnBlack, 0xFF000000, 0xFFFFFFFF, true},
    {Theme::YellowOnBlack, 0xFF000000, 0xFFFFFF00, true},
    {Theme::GreenOnBlack, 0xFF000000, 0xFF00FF00, true},
    {Theme::Cream, 0xFFFFF8DC, 0xFF000000, false},
    {Theme::Grey, 0xFFDCDCDC, 0xFF000000, false},
    {Theme::Pink, 0xFFFFE1EB, 0xFF000000, false},
}};

std::optional<int> numberOf(QRgb design) {
    const auto at = std::find(designNumbers.begin(), designNumbers.end(), design | 0xFF000000);
    if (at == designNumbers.end())
        return std::nullopt;
    return static_cast<int>(at - designNumbers.begin());
}

// A colour not in the table, in a reversed theme: its lightness turned over, its hue kept.
QRgb turnedOver(QRgb design) {
    QColor colour = QColor::fromRgba(design).toHsl();
    const float lightness = 1.0F - colour.lightnessF();
    colour.setHslF(colour.hslHueF(), colour.hslSaturationF(), lightness, colour.alphaF());
    return colour.rgba();
}

// A function that follows the theme, living as long as its context.
class Follower final : public QObject {
public:
    Follower(QObject& context, std::function<void(const Colours&)> follow)
        : QObject(&context), follow_(std::move(follow)) {}
    void changed(const Colours& before) const { follow_(before); }

private:
    std::function<void(const Colours&)> follow_;
};

std::vector<QPointer<Follower>>& followers() {
    static std::vector<QPointer<Follower>> all;
    return all;
}

// The design colour that `colours` shows as `shownColour`.
QRgb designOf(const Colours& colours, QRgb shownColour) {
    const QRgb rgb = shownColour | 0xFF000000;
    if (rgb == colours.ground)
        return 0xFFFFFFFF;
    if (rgb == colours.text)
        return 0xFF000000;
    for (std::size_t n = 0; n < colours.numbers.size(); ++n)
        if (colours.numbers[n] == rgb)
            return designNumbers[n];
    // Turning the lightness over twice gives the colour back.
    return colours.reversed ? turnedOver(rgb) : rgb;
}

int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

SupportSettings& settingsInUse() {
    static SupportSettings settings;
    return settings;
}

Colours& coloursInUse() {
    static Colours colours = coloursOf({});
    return colours;
}

// Qt's palette before any theme changed it.
const QPalette& designPalette() {
    static const QPalette palette = QApplication::palette();
    return palette;
}

const char* designProperty(QPalette::ColorRole role) {
    switch (role) {
    case QPalette::Window:
        return "designWindowColour";
    case QPalette::WindowText:
        return "designWindowTextColour";
    default:
        return "designColour";
    }
}

void applyDesignColour(QWidget& widget, QPalette::ColorRole role, const QColor& design) {
    QPalette palette = widget.palette();
    palette.setColor(role, shown(design));
    widget.setPalette(palette);
}

} // namespace

Colours coloursOf(const SupportSettings& settings) {
    const ThemeRow& row = themeRows.at(static_cast<std::size_t>(settings.theme));
    Colours colours{row.reversed ? reversedNumbers : designNumbers, row.ground, row.text,
                    row.reversed};
    colours.numbers[0] = row.text;
    colours.numbers[15] = row.ground;
    if (settings.universalColours)
        for (const Universal& u : universalNumbers)
            colours.numbers[static_cast<std::size_t>(u.number)] =
                row.reversed ? u.onDark : u.onLight;
    // A design colour that is the reversed text's own becomes white: emphasis stays apart.
    if (row.reversed && row.text != 0xFFFFFFFF)
        for (std::size_t n = 1; n < 15; ++n)
            if (colours.numbers[n] == row.text || designNumbers[n] == row.text ||
                (row.text == 0xFFFFFF00 && n == 6) || (row.text == 0xFF00FF00 && n == 2))
                colours.numbers[n] = 0xFFFFFFFF;
    return colours;
}

QRgb shown(const Colours& colours, QRgb design) {
    const QRgb alpha = design & 0xFF000000;
    if (const std::optional<int> number = numberOf(design))
        return alpha | (colours.numbers[static_cast<std::size_t>(*number)] & 0x00FFFFFF);
    return colours.reversed ? turnedOver(design) : design;
}

QPalette paletteOf(const Colours& colours, const QPalette& design) {
    QPalette palette = design;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            // Only what changes: the palette is otherwise the system's, as it was.
            const QRgb was = design.color(group, role).rgba();
            if (const QRgb now = shown(colours, was); now != was)
                palette.setColor(group, role, QColor::fromRgba(now));
        }
    }
    // The page's ground and its text are the theme's own, not turned-over greys; the
    // design's own keeps the system's window colour.
    if (colours.ground == designNumbers[15])
        return palette;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
        palette.setColor(QPalette::Active, role, QColor::fromRgb(colours.ground));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgb(colours.ground));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, QColor::fromRgb(colours.text));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgb(colours.text));
    }
    if (!colours.reversed)
        return palette;
    // A reversed theme's selections and a page's title bars: its text on a dark blue; the text
    // of what is disabled: a grey, told apart from the text and still read on the dark grounds
    // (7 : 1 or more).
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor::fromRgb(reversedHighlight));
        palette.setColor(group, QPalette::HighlightedText, QColor::fromRgb(colours.text));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(reversedDisabledText));
    return palette;
}

const SupportSettings& current() {
    return settingsInUse();
}

const Colours& currentColours() {
    return coloursInUse();
}

QColor shown(const QColor& design) {
    return QColor::fromRgba(shown(coloursInUse(), design.rgba()));
}

void use(const SupportSettings& settings) {
    const QPalette& design = designPalette();
    const Colours before = coloursInUse();
    settingsInUse() = settings;
    coloursInUse() = coloursOf(settings);
    QApplication::setPalette(paletteOf(coloursInUse(), design));
    for (QWidget* widget : QApplication::allWidgets())
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
            const QVariant kept = widget->property(designProperty(role));
            if (kept.isValid())
                applyDesignColour(*widget, role, kept.value<QColor>());
        }
    auto& all = followers();
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    for (const QPointer<Follower>& follower : std::vector(all))
        if (follower)
            follower->changed(before);
}

QRgb reshown(QRgb shownColour, const Colours& from, const Colours& to) {
    return shown(to, designOf(from, shownColour));
}

void onChange(QObject& context, std::function<void(const Colours& before)> follow) {
    followers().emplace_back(new Follower(context, std::move(follow)));
}

QRgb recoloured(QRgb pixel, QRgb fromGround, QRgb toGround, const Colours& from,
                const Colours& to) {
    const QRgb rgb = pixel | 0xFF000000;
    if (rgb == (fromGround | 0xFF000000))
        return toGround;
    // The colour of the table nearest the line through the ground and the pixel.
    QRgb best = designOf(from, rgb);
    double along = 1.0;
    int bestMiss = std::numeric_limits<int>::max();
    for (std::size_t n = 0; n < from.numbers.size(); ++n) {
        const QRgb ink = from.numbers[n];
        if (ink == rgb)
            return to.numbers[n];
        const double dr = qRed(ink) - qRed(fromGround), dg = qGreen(ink) - qGreen(fromGround),
                     db = qBlue(ink) - qBlue(fromGround);
        const double length = dr * dr + dg * dg + db * db;
        if (length == 0)
            continue;
        const double t = std::clamp(((qRed(rgb) - qRed(fromGround)) * dr +
                                     (qGreen(rgb) - qGreen(fromGround)) * dg +
                                     (qBlue(rgb) - qBlue(fromGround)) * db) /
                                        length,
                                    0.0, 1.0);
        const QRgb onLine =
            qRgb(qRound(qRed(fromGround) + t * dr), qRound(qGreen(fromGround) + t * dg),
                 qRound(qBlue(fromGround) + t * db));
        const int miss = distance(onLine, rgb);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = to.numbers[n];
            along = t;
        }
    }
    // Far from every line: a colour of its own, shown as the new theme shows it.
    if (bestMiss > 48 * 48)
        return shown(to, designOf(from, rgb));
    const auto mix = [along](int ground, int ink) {
        return qRound(ground + along * (ink - ground));
    };
    return qRgb(mix(qRed(toGround), qRed(best)), mix(qGreen(toGround), qGreen(best)),
                mix(qBlue(toGround), qBlue(best)));
}

void setDesignColour(QWidget& widget, QPalette::ColorRole role, const QColor& design) {
    designPalette(); // taken before the first change
    widget.setProperty(designProperty(role), design);
    applyDesignColour(widget, role, design);
}

} // namespace theme_colours
