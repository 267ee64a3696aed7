#include "platform/web/PageLayout.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

namespace page_layout {
namespace {

constexpr QSizeF designDesktop{800, 600};
constexpr double smallestFactor = 0.25;

// The factor the program started with, which Qt applies everywhere, and the one shown now.
struct Factors {
    double atStart = 1.0;
    double now = 1.0;
};

Factors& factors() {
    static Factors f;
    return f;
}

} // namespace

QSizeF windowSize() {
    const emscripten::val window = emscripten::val::global("window");
    return {window["innerWidth"].as<double>(), window["innerHeight"].as<double>()};
}

double fittingFactor(QSizeF available) {
    const double fit = std::min(available.width() / designDesktop.width(),
                                available.height() / designDesktop.height());
    // A little under the exact fit, so that rounding never pushes an edge off the page.
    return std::max(smallestFactor, std::floor(fit * 1000) / 1000);
}

void useFactor(double factor) {
    factors() = {factor, factor};
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

void fitTo(QScreen& screen) {
    const double wanted = fittingFactor(windowSize());
    if (std::abs(wanted - factors().now) < 0.001)
        return;
    factors().now = wanted;
    // The screen's own factor comes on top of the one the program started with.
    QHighDpiScaling::setScreenFactor(&screen, wanted / factors().atStart);
    // Qt keeps each window where it stood in the page's pixels; at the new factor it must
    // take the place and size its widget asks for, and draw itself anew at the new ratio.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (!window)
            continue;
        window->setGeometry(widget->geometry());
        emit window->screenChanged(window->screen());
    }
}

QPoint centredOrigin(QSizeF available, double factor) {
    const QSizeF room = available / factor - designDesktop;
    return {std::max(0, int(room.width() / 2)), std::max(0, int(room.height() / 2))};
}

QPoint centredOrigin() {
    return centredOrigin(windowSize(), factors().now);
}

} // namespace page_layout
