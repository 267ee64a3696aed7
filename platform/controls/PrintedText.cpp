/*
 * Keeps printed runs in lines_ and each line's bounding rectangle at the same index in places_, so
 * the two must grow and empty together. print opens a line when none is open; place then widens
 * the rectangle of the last line.
 */
#include "platform/controls/PrintedText.h"

#include <QStringList>

bool PrintedText::print(const QString& text, int colour, double fontSize) {
    if (!lineOpen_) {
        lines_.emplace_back();
        places_.emplace_back();
    }
    lineOpen_ = true;
    if (text.isEmpty())
        return false;
    lines_.back().push_back({text, colour, fontSize});
    return true;
}

bool PrintedText::clear() {
    // Left open, the next print would call back() on an empty vector.
    lineOpen_ = false;
    if (lines_.empty())
        return false;
    lines_.clear();
    places_.clear();
    return true;
}

void PrintedText::place(const QRectF& run) {
    if (!places_.empty() && !run.isEmpty())
        places_.back() = places_.back().isEmpty() ? run : places_.back().united(run);
}

QRectF PrintedText::lineRect(std::size_t line) const {
    return line < places_.size() ? places_[line] : QRectF();
}

QString PrintedText::text() const {
    QStringList lines;
    for (const PrintedLine& line : lines_) {
        QString text;
        for (const PrintedRun& run : line)
            text += run.text;
        lines << text;
    }
    return lines.join(u'\n');
}
