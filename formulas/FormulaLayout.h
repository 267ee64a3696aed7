#pragma once

#include "framework/ScreenId.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

// What a formula screen computes: a weighted sum of arctangents in one step, or a series
// summed term by term up to a count the student types.
enum class FormulaKind { Arctangent, Series };

// The three labels of a series screen, inside the picture (twips).
struct SeriesLabelsLayout {
    QRectF value;    // the running value of π
    QRectF progress; // "k / n"
    QRectF hint;     // how to stop the run
    double valueFontSize;
};

// Where everything of a formula screen stands, in twips; positions inside the picture are
// measured from the inside of its border.
struct FormulaLayout {
    ScreenId id;
    FormulaKind kind;
    // The left edges of the toolbar buttons.
    int menuLeft;
    int calculateLeft;
    std::optional<int> stopLeft; // series screens only
    int backLeft;
    int nextLeft;
    int ruleEnd;          // the toolbar rule runs from x = 0 to here
    QSizeF pictureSize;   // the picture that everything is printed on, at (120, 480)
    bool keepsDrawing;    // whether the picture keeps what was printed while hidden
    const char* formula;  // the formula picture's name under :/assets/formulas/
    QRectF formulaBox;    // the formula picture's box
    QSizeF formulaPixels; // the formula picture's own size at 96 DPI
    bool whiteFormulaBox; // otherwise the system's window colour
    QRectF frame;         // the blue frame around the formula picture
    std::optional<SeriesLabelsLayout> labels;
};

const FormulaLayout& formulaLayout(ScreenId id);
