#include "supports/ShownTextFollower.h"

#include "platform/accessibility/AccessibleOutline.h"

ShownTextFollower::ShownTextFollower(std::function<void(const ReadingContent&)> changed)
    : changed_(std::move(changed)) {
    timer_.setInterval(lookEveryMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &ShownTextFollower::look);
}

void ShownTextFollower::start() {
    look();
    timer_.start();
}

void ShownTextFollower::stop() {
    timer_.stop();
}

void ShownTextFollower::look() {
    std::vector<ShownParagraph> paragraphs =
        reading_content::paragraphsOf(accessible_outline::describeShown());
    if (looked_ && paragraphs == paragraphs_)
        return;
    looked_ = true;
    paragraphs_ = std::move(paragraphs);
    changed_(reading_content::contentOf(paragraphs_));
}
