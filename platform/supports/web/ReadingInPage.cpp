#include "platform/supports/ReadingInPage.h"

#include "platform/startup/web/PageLayout.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace reading_in_page {
namespace {

std::function<void(bool)>& whenOpened() {
    static std::function<void(bool)> opened;
    return opened;
}

std::function<void(int)>& whenReading() {
    static std::function<void(int)> reading;
    return reading;
}

emscripten::val script() {
    return emscripten::val::global("enkantanReading");
}

} // namespace

// From the script, when its view opens or closes: the screens are fitted to what it leaves of
// the page, and the view is handed the text while it is open. A plain export, as the mirror's
// are, so that it is heard during a run too.
extern "C" EMSCRIPTEN_KEEPALIVE void enkantan_reading_opened(int open) {
    page_layout::areaChanged();
    if (whenOpened())
        whenOpened()(open != 0);
}

// From the script, as it reads a sentence aloud and when it ends.
extern "C" EMSCRIPTEN_KEEPALIVE void enkantan_reading_sentence(int sentence) {
    if (whenReading())
        whenReading()(sentence);
}

bool exists() {
    return !script().isUndefined();
}

void connect(std::function<void(bool)> opened, std::function<void(int)> reading) {
    whenOpened() = std::move(opened);
    whenReading() = std::move(reading);
    emscripten::val page = script();
    if (page.isUndefined())
        return;
    emscripten::val program = emscripten::val::object();
    program.set("opened", emscripten::val::module_property("_enkantan_reading_opened"));
    program.set("reading", emscripten::val::module_property("_enkantan_reading_sentence"));
    page.call<void>("attach", program);
}

void followLink(bool furigana, bool open) {
    emscripten::val page = script();
    if (!page.isUndefined())
        page.call<void>("followLink", furigana, open);
}

void show(const QString& json) {
    emscripten::val page = script();
    if (!page.isUndefined())
        page.call<void>("show", json.toStdString());
}

} // namespace reading_in_page
