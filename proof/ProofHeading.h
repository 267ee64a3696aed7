#pragma once

#include <QString>

#include <vector>

// The heading of the proof's first page: each line follows an empty line, in its colour.
struct HeadingLine {
    int colour; // colour number
    QString text;
};

inline constexpr double proofHeadingFontSize = 12; // points

const std::vector<HeadingLine>& proofHeading();
