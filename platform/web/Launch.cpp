#include "platform/Launch.h"

#include "platform/web/PageAddress.h"
#include "platform/web/PageFit.h"
#include "platform/web/PageLayout.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>

#include <emscripten/val.h>

namespace launch {
namespace {

// What the address of the page the program runs in asks.
PageAddress pageAddress() {
    const emscripten::val location = emscripten::val::global("location");
    return PageAddress::parse(QString::fromStdString(location["search"].as<std::string>()));
}

} // namespace

Start prepare(int&, char**) {
    const PageAddress address = pageAddress();
    Start start;
    // Silent when the address says so, or when the page was started with its button for
    // starting without sound (the page then made no sound at all).
    const emscripten::val audio = emscripten::val::global("EnkantanAudio");
    start.sound = !address.mute && !audio.isUndefined() && audio.call<bool>("started");
    start.scale = address.fixedScale.value_or(page_fit::fittingFactor(page_layout::windowSize()));
    page_layout::useFactor(start.scale);
    return start;
}

void settle(const Start&) {}

void placeDesktop(const Start& start, QObject& context, std::function<void(QPoint)> place) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        place({});
        return;
    }
    const bool fixed = pageAddress().fixedScale.has_value();
    // The design desktop stands centred in the browser window at the largest scale that fits,
    // and follows the window as it is resized or the device turned; a fixed scale keeps it at
    // the page's top-left corner.
    const auto follow = [screen, fixed, place] {
        if (!fixed)
            page_layout::fitTo(*screen);
        place(fixed ? QPoint() : page_layout::centredOrigin());
    };
    follow();
    (void)start;
    QObject::connect(screen, &QScreen::geometryChanged, &context, follow);
}

void endOnRequest(QObject&, std::function<void()>) {
    // A page is ended by closing its tab; nothing asks the program to go first.
}

} // namespace launch
