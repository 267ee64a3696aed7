#pragma once

#include "supports/ReadingContent.h"

#include <QPointer>
#include <QRegion>

#include <vector>

class QWidget;

// The sentence being read aloud, marked where it stands on the screen too: a frame in the
// marker's colour around the lines it is printed on (or the label it is), made by Qt above the
// controls of the window that shows them. It never draws on a surface's own drawing, and there
// is none while nothing is read.
class SentenceMark {
public:
    SentenceMark() = default;
    SentenceMark(const SentenceMark&) = delete;
    SentenceMark& operator=(const SentenceMark&) = delete;
    ~SentenceMark();

    // Marks the lines `lines` (of the shown windows' items, by their keys in the outline);
    // nothing, or lines no longer shown, and the mark goes.
    void show(const std::vector<ShownLine>& lines);
    void hide() { show({}); }

    // How thick the frame is and how far from the text, in logical pixels: at least three device
    // pixels at the desktop's 1.75, to be seen on a projector.
    static constexpr int thickness = 2;
    static constexpr int gap = 1;

    // The window it is shown in and the rectangles it frames there (the window's logical
    // pixels), while it is shown.
    QWidget* window() const;
    QRegion framed() const { return framed_; }

    // The rectangles of `lines` in the window they stand in (the first's), and that window.
    static QRegion placesOf(const std::vector<ShownLine>& lines, QWidget** window);

private:
    QPointer<QWidget> frame_;
    QRegion framed_;
};
