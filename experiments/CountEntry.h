#pragma once

#include <QString>

#include <optional>

// An entry of a "how many" dialog: the number as typed (shown back to the student) and the
// whole count it asks for, halves rounding to the even neighbour.
struct CountEntry {
    double value;
    int count;
};

// No value for an empty entry, one that is not a number, or one outside [lowest, highest];
// fractions inside the range are accepted.
std::optional<CountEntry> readCount(const QString& entry, double lowest, double highest);
