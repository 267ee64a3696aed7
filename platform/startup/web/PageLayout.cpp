#include "platform/startup/web/PageLayout.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <emscripten/val.h>

#include <cmath>

namespace page_layout {
namespace {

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
    const emscripten::val reading = emscripten::val::global("enkantanReading");
    if (!reading.isUndefined()) {
        const emscripten::val area = reading.call<emscripten::val>("screenArea");
        return {area["width"].as<double>(), area["height"].as<double>()};
    }
    const emscripten::val window = emscripten::val::global("window");
    return {window["innerWidth"].as<double>(), window["innerHeight"].as<double>()};
}

namespace {

std::function<void()>& areaFollower() {
    static std::function<void()> follower;
    return follower;
}

} // namespace

void onAreaChange(std::function<void()> changed) {
    areaFollower() = std::move(changed);
}

void areaChanged() {
    if (areaFollower())
        areaFollower()();
}

void useFactor(double factor) {
    factors() = {factor, factor};
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

double factor() {
    return factors().now;
}

void changeFactor(QScreen& screen, double wanted) {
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

} // namespace page_layout
