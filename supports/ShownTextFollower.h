#pragma once

#include "supports/ReadingContent.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Follows the text the shown screen shows while a reading view is open: looks a few times a
// second at what screen readers are given of the shown windows, and hands on the content
// whenever its text changed (a page printed by Next, a run's result, a dialog that asks).
class ShownTextFollower final : public QObject {
public:
    explicit ShownTextFollower(std::function<void(const ReadingContent&)> changed);

    static constexpr int lookEveryMilliseconds = 300;

    void start(); // looks now, and then every so often
    void stop();
    // Looks now.
    void look();

private:
    std::function<void(const ReadingContent&)> changed_;
    QTimer timer_;
    std::vector<ShownParagraph> paragraphs_;
    ReadingContent content_; // of paragraphs_
    bool looked_ = false;
};
