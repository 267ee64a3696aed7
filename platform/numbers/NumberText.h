#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How numbers become text on the screens, and how typed entries become numbers.
namespace numtext {

// Str form: a blank for a value that is not negative (a minus sign otherwise), then the
// shortest decimal form with at most 15 significant digits, no trailing zeros, no leading
// zero before the point; magnitudes the digits cannot show use the exponent form (" 1E+20").
QString str(double value);
// The same for a single-precision value (at most 7 significant digits).
QString strSingle(float value);
// The same for a whole number (all digits).
QString strInteger(std::int64_t value);

// Plain form: the Str form without its leading blank.
QString plain(double value);

// Print form, for a number printed after text on a surface: the Str form and one blank.
QString print(double value);

// The pattern "###.00000000000000": the integer part without leading zeros (nothing when it
// is 0), a point, then exactly 14 decimals, the last one rounded.
QString pattern14(double value);

// Reads an entry as a decimal number: optional blanks around, a sign, digits, a point and an
// exponent; full-width digits, signs and point read as their ASCII counterparts. Anything
// else, and anything too large for a double, is not a number; a number too small for one
// reads as 0.
std::optional<double> toNumber(const QString& text);

// Converts to a 16-bit integer to the nearest whole number, halves going to the even
// neighbour; no value when the result does not fit in 16 bits.
std::optional<std::int16_t> toInteger16(double value);

} // namespace numtext
