#include "platform/startup/Launch.h"

#include "platform/startup/web/PageAddress.h"
#include "platform/startup/web/PageFit.h"
#include "platform/startup/web/PageLayout.h"
#include "platform/startup/web/PagePanel.h"
#include "platform/startup/web/ShownWindowFit.h"

#include <QCoreApplication>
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

Start prepare(int&, char**, const QStringList& screenNames) {
    // The page lays out its text at 96 dots an inch (the loader's qtFontDpi). Said to Qt as
    // this, the same figure is not asked of the browser's screen for every image Qt makes,
    // each frame's copy of the window for the canvas among them.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const PageAddress address = pageAddress();
    Start start;
    // Silent when the address says so, or when the page was started with its button for
    // starting without sound (the page then made no sound at all).
    const emscripten::val audio = emscripten::val::global("EnkantanAudio");
    start.sound = !address.mute && !audio.isUndefined() && audio.call<bool>("started");
    // Until the first screen is shown and fitted: the factor at which the design desktop fits.
    start.scale = address.fixedScale.value_or(
        page_fit::fittingFactor(page_layout::windowSize(), page_fit::designDesktop));
    page_layout::useFactor(start.scale);
    start.supports = address.supports;
    start.supportWindow = false; // the page shows the panel around its canvas
    start.readingView = address.reading;
    start.furigana = address.ruby;
    // A name the program does not know is ignored, as the address's other words are.
    if (screenNames.contains(address.screen))
        start.screen = address.screen;
    return start;
}

void settle(const Start&) {}

void placeDesktop(const Start&, QObject& context, std::function<void(QPoint)> place) {
    place({});
    // A fixed scale keeps the design desktop at the page's top-left corner, as the desktop
    // shows it (for screenshots and comparisons); else the shown screen fills the browser
    // window.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !pageAddress().fixedScale)
        new ShownWindowFit(*screen, context);
}

void offerSupports(const Start&, const SupportSettings& settings,
                   std::function<void(const SupportSettings&)> chosen) {
    page_panel::offer(settings, std::move(chosen));
}

void endOnRequest(QObject&, std::function<void()>) {
    // A page is ended by closing its tab; nothing asks the program to go first.
}

} // namespace launch
