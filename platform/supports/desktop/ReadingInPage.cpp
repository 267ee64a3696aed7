#include "platform/supports/ReadingInPage.h"

// The desktop shows its reading view in a window of its own (supports/ReadingView.h).
namespace reading_in_page {

bool exists() {
    return false;
}

void connect(std::function<void(bool)>, std::function<void(int)>) {}

void followLink(bool, bool) {}

void show(const QString&) {}

} // namespace reading_in_page
