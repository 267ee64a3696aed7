/*
 * Reads the page's query string into a PageAddress; each word is taken by itself, so one that is
 * not understood leaves the others standing.
 */
#include "platform/startup/web/PageAddress.h"

#include <QUrlQuery>

namespace {

constexpr double smallestScale = 0.25;
constexpr double largestScale = 4.0;

} // namespace

PageAddress PageAddress::parse(const QString& query) {
    PageAddress address;
    // With the question mark left on, the first key would be read as "?mute" and not be found.
    const QUrlQuery items(query.startsWith(u'?') ? query.mid(1) : query);
    const auto on = [&items](const char* key) {
        const QString value = items.queryItemValue(QString::fromLatin1(key));
        return value == QLatin1String("1") || value == QLatin1String("true");
    };
    address.mute = on("mute");
    address.reading = on("reading");
    address.ruby = on("ruby");
    bool ok = false;
    const double scale = items.queryItemValue(QStringLiteral("scale")).toDouble(&ok);
    // A missing or unreadable number, or one out of range such as 5, leaves fixedScale empty, and
    // the page is then fitted as usual.
    if (ok && scale >= smallestScale && scale <= largestScale)
        address.fixedScale = scale;
    const auto value = [&items](const char* key) {
        return items.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    address.supports.theme = support_names::themeNamed(value("theme"));
    address.supports.universalColours = support_names::universalColoursNamed(value("colours"));
    address.supports.udFace = support_names::udFaceNamed(value("font"));
    address.screen = value("screen");
    return address;
}
