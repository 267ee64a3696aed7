#pragma once

#include <QStringView>

#include <optional>
#include <vector>

class PictureSurface;

// A text printed in one colour number. It either ends its line, moving the print position to
// the left edge of the next line, or leaves the position just behind its last character, so
// that the next run continues the line without a gap. An empty run that ends its line is a
// blank line.
struct TextRun {
    int colour = 0; // 0 body text, 12 emphasis, 2 the closing hint
    QStringView text;
    bool endsLine = false;
};

// For writing pages as tables: the end of a run's line, and a blank line.
inline constexpr bool lineEnd = true;
inline constexpr TextRun blankLine{0, u"", lineEnd};

// What one press of Next prints, its parts taking effect in this order.
struct PageStep {
    bool clear = false;             // clear the surface first, back to the top-left corner
    std::optional<double> fontSize; // points, set after the clear
    QStringView enableButton;       // a button of the surface's screen made enabled, if named
    std::vector<TextRun> runs;      // the lines, run by run
};

// The steps of one lesson, step k at index k - 1.
using Lesson = std::vector<PageStep>;

// Prints the step on the surface: clear, font size, button, then the runs. The text colour
// is set only where a run's colour differs from the one in force.
void printStep(PictureSurface& surface, const PageStep& step);
