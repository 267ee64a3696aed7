/*
 * Compares the shown paragraphs with those of the last look on each timer tick and calls changed_
 * only when they differ. paragraphs_ and content_ run in parallel, one content item for each
 * paragraph, so look() can take over the content of a paragraph it already knew by its index.
 */
#include "supports/ShownTextFollower.h"

#include "platform/accessibility/AccessibleOutline.h"

#include <algorithm>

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
    // Without looked_, a first look at an empty screen would equal the empty paragraphs_ and never
    // be reported.
    if (looked_ && paragraphs == paragraphs_)
        return;
    looked_ = true;
    // Only the paragraphs that changed are cut and given their readings again: while a run
    // goes, its counts change and the rest stays.
    ReadingContent content;
    for (const ShownParagraph& paragraph : paragraphs) {
        const auto was = std::find(paragraphs_.begin(), paragraphs_.end(), paragraph);
        content.push_back(was != paragraphs_.end()
                              ? content_[std::size_t(was - paragraphs_.begin())]
                              : reading_content::contentOf({paragraph}).front());
    }
    paragraphs_ = std::move(paragraphs);
    content_ = std::move(content);
    changed_(content_);
}
