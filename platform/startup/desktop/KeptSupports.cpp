/*
 * Keeps the three support settings in an INI file in the user's configuration folder. Each is
 * stored by name, and loading and saving must use the same three keys and the same name functions
 * to understand each other.
 */
#include "platform/startup/KeptSupports.h"

#include <QSettings>

namespace kept_supports {
namespace {

// ~/.config/enkantan/enkantan.ini, or where XDG_CONFIG_HOME says.
QSettings file() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("enkantan"),
                     QStringLiteral("enkantan"));
}

} // namespace

SupportSettings load() {
    const QSettings settings = file();
    SupportSettings kept;
    // A value that names no theme gives the standard one; the two settings below fall back to
    // false likewise.
    kept.theme = support_names::themeNamed(settings.value("supports/theme").toString())
                     .value_or(Theme::Standard);
    kept.universalColours =
        support_names::universalColoursNamed(settings.value("supports/colours").toString())
            .value_or(false);
    kept.udFace =
        support_names::udFaceNamed(settings.value("supports/font").toString()).value_or(false);
    return kept;
}

void save(const SupportSettings& kept) {
    // QSettings writes its changes out at the latest when it is destroyed, here on return.
    QSettings settings = file();
    settings.setValue("supports/theme", support_names::themeName(kept.theme));
    settings.setValue("supports/colours",
                      support_names::universalColoursName(kept.universalColours));
    settings.setValue("supports/font", support_names::udFaceName(kept.udFace));
}

} // namespace kept_supports
