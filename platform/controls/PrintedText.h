#pragma once

#include <QRectF>
#include <QString>

#include <vector>

// A text run as it was printed, for reading a surface back without reading pixels.
struct PrintedRun {
    QString text;
    int colour = 0;      // colour number
    double fontSize = 0; // points
    bool operator==(const PrintedRun&) const = default;
};
using PrintedLine = std::vector<PrintedRun>;

// What a surface has printed since it was last cleared, line by line, as runs of text in
// their colours and sizes: what the tests and the gallery read back, and what screen readers
// read. The last line may still be open; a blank line is an empty list.
class PrintedText {
public:
    // A run printed at the print position, on the open line or a new one; an empty text
    // opens a line but adds no run. Whether a run was added.
    bool print(const QString& text, int colour, double fontSize);
    // Where the run just printed stands on the surface: its line stands where its runs do.
    void place(const QRectF& run);
    // The print position moves to the next line.
    void endLine() { lineOpen_ = false; }
    // Forgets everything printed; whether there was anything.
    bool clear();

    const std::vector<PrintedLine>& lines() const { return lines_; }
    // Whether the last line is still open (printed on without a line's end).
    bool lineOpen() const { return lineOpen_; }
    // One printed line to a text line, each the texts of its runs.
    QString text() const;
    // Where a line stands (an empty rectangle for a blank line, or one it does not have).
    QRectF lineRect(std::size_t line) const;

private:
    std::vector<PrintedLine> lines_;
    std::vector<QRectF> places_; // beside lines_
    bool lineOpen_ = false;
};
