/*
 * Reads the mute and scale settings out of a page's query string.
 */
#include "platform/web/PageAddress.h"

#include <QUrlQuery>

namespace {

constexpr double smallestScale = 0.25;
constexpr double largestScale = 4.0;

} // namespace

PageAddress PageAddress::parse(const QString& query) {
    PageAddress address;
    const QUrlQuery items(query.startsWith(u'?') ? query.mid(1) : query);
    const QString mute = items.queryItemValue(QStringLiteral("mute"));
    address.mute = mute == QLatin1String("1") || mute == QLatin1String("true");
    bool ok = false;
    const double scale = items.queryItemValue(QStringLiteral("scale")).toDouble(&ok);
    // Both ends count: "4" is kept, while "5", "abc" or a missing item leaves the scale unset, so
    // the caller can choose its own.
    if (ok && scale >= smallestScale && scale <= largestScale)
        address.fixedScale = scale;
    return address;
}
