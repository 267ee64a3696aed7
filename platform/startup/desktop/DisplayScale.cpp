#include "platform/startup/desktop/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace display_scale {

namespace {

constexpr double step = 0.25;

// The available geometry of the primary screen in logical pixels, that is after the desktop's
// own scaling and any QT_SCALE_FACTOR already set. Empty when no screen could be asked.
QRect availableGeometry(int argc, char** argv) {
    // QGuiApplication takes its own options out of the argument list: give it a copy.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    // A session manager would see the probe come and go as a client of its own.
    const QByteArray sessionManager = qgetenv("SESSION_MANAGER");
    qunsetenv("SESSION_MANAGER");
    QRect available;
    {
        QGuiApplication probe(count, copy.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            available = screen->availableGeometry();
    }
    if (!sessionManager.isNull())
        qputenv("SESSION_MANAGER", sessionManager);
    return available;
}

} // namespace

double fittingFactor(QSize available) {
    const double fit = std::min(double(available.width()) / designDesktop.width(),
                                double(available.height()) / designDesktop.height());
    return std::max(1.0, std::floor(fit / step) * step);
}

QByteArray combinedSetting(const QByteArray& existing, double factor) {
    bool ok = false;
    const double already = existing.toDouble(&ok);
    const double combined = ok && already > 0 ? already * factor : factor;
    return QByteArray::number(combined, 'g', 6);
}

QPoint desktopOrigin(double factor, const QRect& available) {
    if (factor <= 1.0)
        return {};
    const QSize room = available.size() - designDesktop;
    return available.topLeft() +
           QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

QPoint desktopOrigin(double factor) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return desktopOrigin(factor, screen ? screen->availableGeometry() : QRect());
}

double apply(std::optional<double> requested, int argc, char** argv) {
    const double factor =
        requested ? *requested : fittingFactor(availableGeometry(argc, argv).size());
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", combinedSetting(qgetenv("QT_SCALE_FACTOR"), factor));
    return factor;
}

} // namespace display_scale
