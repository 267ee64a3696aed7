#pragma once

#include "framework/ScreenId.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

// What a formula screen computes: a weighted sum of arctangents in one step, or a series
// summed term by term up to a count the student types.
enum class FormulaKind { Arctangent, Series };

struct ToolbarPlace {
    const char* name; // the control's name on this screen
    int left;         // twips
};

// The three labels of a series screen, inside Picture1 (twips).
struct SeriesLabelsLayout {
    QRectF value;    // Label3, the running value of π
    QRectF progress; // Label2, "k / n"
    QRectF hint;     // Label1, how to stop the run
    double valueFontSize;
};

// Where everything of a formula screen stands, in twips; positions inside Picture1 are
// measured from the inside of its border.
struct FormulaLayout {
    ScreenId id;
    FormulaKind kind;
    ToolbarPlace menu;
    ToolbarPlace calculate;
    std::optional<int> stopLeft; // Command6, series screens only
    ToolbarPlace back;
    ToolbarPlace next;
    int ruleEnd;          // Line1 runs from x = 0 to here
    QSizeF pictureSize;   // Picture1, at (120, 480)
    bool keepsDrawing;    // whether Picture1 keeps what was printed while hidden
    const char* formula;  // the picture's name under :/assets/formulas/
    QRectF formulaBox;    // Picture2
    QSizeF formulaPixels; // the picture's own size at 96 DPI
    bool whiteFormulaBox; // otherwise the system's window colour
    QRectF frame;         // Shape1, the blue frame around the picture
    std::optional<SeriesLabelsLayout> labels;
};

const FormulaLayout& formulaLayout(ScreenId id);
