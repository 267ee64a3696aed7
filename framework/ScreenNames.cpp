/*
 * Translates between short text names and screens through one table, searched from the top. all()
 * lists the names in table order, so moving a row also changes that list.
 */
#include "framework/ScreenNames.h"

#include <array>

namespace {

struct NamedScreen {
    const char* name;
    ScreenId id;
};

// Twenty of the 22 screens have a name; the second and third proof pages have none. The array size
// must grow with each added row.
const std::array<NamedScreen, 20> namedScreens{{
    {"menu", ScreenId::MainMenu},
    {"history-1", ScreenId::FirstPeriod},
    {"history-2", ScreenId::SecondPeriod},
    {"history-3", ScreenId::ThirdPeriod},
    {"formulas", ScreenId::FormulaMenu},
    {"machin", ScreenId::Machin},
    {"matsunaga-1", ScreenId::MatsunagaPiSquared},
    {"matsunaga-2", ScreenId::MatsunagaPi},
    {"vega", ScreenId::Vega},
    {"gauss", ScreenId::Gauss},
    {"stormer", ScreenId::Stormer},
    {"rutherford", ScreenId::Rutherford},
    {"wallis", ScreenId::Wallis},
    {"gregory-leibniz", ScreenId::GregoryLeibniz},
    {"euler", ScreenId::Euler},
    {"polygon", ScreenId::InscribedPolygon},
    {"monte-carlo", ScreenId::MonteCarlo},
    {"buffon", ScreenId::BuffonNeedle},
    {"proof", ScreenId::ProofFirstPage},
    {"title", ScreenId::Title},
}};

} // namespace

namespace screen_names {

QStringList all() {
    QStringList names;
    for (const NamedScreen& s : namedScreens)
        names << QString::fromLatin1(s.name);
    return names;
}

// The match is exact and case-sensitive: "machin" finds its screen, while "Machin" or an empty
// name gives nullopt.
std::optional<ScreenId> screenNamed(const QString& name) {
    for (const NamedScreen& s : namedScreens)
        if (name == QLatin1String(s.name))
            return s.id;
    return std::nullopt;
}

} // namespace screen_names
