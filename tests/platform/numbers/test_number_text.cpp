/*
 * Checks the conversions in numtext both ways: numbers to text, typed entries to numbers, and
 * doubles to sixteen-bit integers. Fixed tables give the expected text or value row by row, and a
 * missing optional stands for a refused entry or a value out of range. The fourteen-decimal
 * pattern is also compared with printf over thousands of values, since a table could not cover its
 * rounding. One test joins the two directions, reading an entry and showing the result again.
 */
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

// One row of the table; `text` is already converted when the row is built, and `what` names the
// row in a failure message.
struct Shown {
    const char* what;
    QString text;
    const char* expected;
};

TEST(NumberText, ShowsNumbersInEachForm) {
    const double pi = std::numbers::pi;
    // The Str forms put a space where a minus would stand, for zero and negative zero too, and
    // drop the zero before the point. Fifteen significant digits are kept, so 0.1 + 0.2, stored as
    // 0.30000000000000004, shows as " .3"; a single keeps seven. A whole number needing a
    // sixteenth digit goes over to the exponent form: 999999999999999 stays plain, 1e15 becomes "
    // 1E+15".
    const Shown cases[] = {
        {"Str of pi", numtext::str(pi), " 3.14159265358979"},
        {"Str keeps no trailing zeros", numtext::str(2.5), " 2.5"},
        {"Str of a negative whole number", numtext::str(-3), "-3"},
        {"Str of zero", numtext::str(0.0), " 0"},
        {"Str of negative zero", numtext::str(-0.0), " 0"},
        {"Str of a whole number", numtext::str(10000), " 10000"},
        {"Str rounds to 15 digits", numtext::str(0.1 + 0.2), " .3"},
        {"Str of a value below one", numtext::str(0.5), " .5"},
        {"Str of a large magnitude", numtext::str(1e20), " 1E+20"},
        {"Str of 15 digits stays plain", numtext::str(123456789012345.0), " 123456789012345"},
        {"Str of the largest plain whole number", numtext::str(999999999999999.0),
         " 999999999999999"},
        {"Str of a whole number of 16 digits", numtext::str(1e15), " 1E+15"},
        {"Str of a whole number of 16 digits, not round", numtext::str(1234567890123456.0),
         " 1.23456789012346E+15"},
        {"Str of a single whole number of 8 digits", numtext::strSingle(12345678.0f),
         " 1.234568E+07"},
        {"Str of a tiny magnitude", numtext::str(-1.5e-20), "-1.5E-20"},
        {"Str of a single", numtext::strSingle(static_cast<float>(pi)), " 3.141593"},
        {"Str of an integer", numtext::strInteger(-32768), "-32768"},
        {"Str of a large integer", numtext::strInteger(1234567890123456789),
         " 1234567890123456789"},
        {"plain form", numtext::plain(pi), "3.14159265358979"},
        {"plain form of a negative", numtext::plain(-2.5), "-2.5"},
        {"print form", numtext::print(pi), " 3.14159265358979 "},
        {"pattern", numtext::pattern14(22.0 / 7.0), "3.14285714285714"},
        {"pattern of zero", numtext::pattern14(0.0), ".00000000000000"},
        {"pattern of a whole number", numtext::pattern14(4.0), "4.00000000000000"},
        {"pattern rounds the last decimal", numtext::pattern14(4.0 * 45 / 57), "3.15789473684211"},
        {"pattern below one", numtext::pattern14(4.0 / 7.0), ".57142857142857"},
        {"pattern of a negative", numtext::pattern14(-0.5), "-.50000000000000"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.what;
}

// The pattern's fourteen decimals are printf's, rounded from the exact binary value: ties to
// the even digit, values just beside a tie, the smallest and the largest values, and many of
// every magnitude.
TEST(NumberText, PatternHasPrintfsDecimals) {
    const auto printf14 = [](double v) {
        // Room for the longest double: 309 digits, the point, fourteen decimals and the terminator
        // come to 325 characters.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.14f", std::fabs(v));
        QString text = QString::fromLatin1(buffer);
        // The sign is left off until the end, so a value below one starts with "0." here and loses
        // that zero: 0.5 gives ".50000000000000".
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        return (v < 0 ? QStringLiteral("-") : QString()) + text;
    };
    std::vector<double> values = {
        1.0 / 32768,                      // 3051757812.5 × 10^-14: a tie, rounded to even
        3.0 / 32768,                      // a tie rounded up
        std::nextafter(1.0 / 32768, 0.0), // just below a tie
        std::nextafter(1.0 / 32768, 1.0), // just above it
        5e-15,
        4.9999999999999996e-15,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        9007199254740991.0, // 2^53 - 1, the largest value written without the library
        9007199254740992.0, // and 2^53, written by it
        1e300,
        3.14159265358979,
        0.99999999999999995,
        -2.000000000000005,
    };
    std::mt19937_64 random(20270102);
    for (int k = 0; k < 20000; ++k) {
        // Powers of two from 2^-64 to 2^55, so the draws run from values that round to no decimals
        // at all to ones beyond 2^53.
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 120) - 64);
        values.push_back(std::uniform_real_distribution<double>(0, 1)(random) * magnitude);
    }
    for (int n = 3; n <= 2000; ++n) // a polygon's estimates
        values.push_back(std::sin(3.14159265358979 / n) * n);
    // Stops at the first mismatch and shows the value in hexadecimal, which gives the double
    // exactly where decimals could hide its last bits.
    for (const double v : values)
        ASSERT_EQ(numtext::pattern14(v), printf14(v)) << std::hexfloat << v;
}

// An entry as typed and the number it stands for; nullopt means rejected, which is distinct from
// an entry worth 0.
struct Read {
    const char* entry;
    std::optional<double> value;
};

TEST(NumberText, ReadsEntriesAsNumbersOrRejectsThem) {
    // Full-width digits, signs, points, exponents and spaces count as their ASCII forms. Too large
    // a magnitude is rejected (1e400), while too small a one is accepted as 0 (1e-400); 1e-310,
    // below the normal range but still representable, must keep its value.
    const Read cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"  100 ", 100},
        {"0100", 100},
        {"１００", 100},
        {"　１００　", 100},
        {"－５", -5},
        {"＋２．５", 2.5},
        {"10.5", 10.5},
        {".5", 0.5},
        {"5.", 5},
        {"-3", -3},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"０．００１ｅ－３９８", 0},
        {"1e-310", 1e-310},
        {"1000e-310", 1e-307},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
    };
    for (const Read& c : cases)
        EXPECT_EQ(numtext::toNumber(QString::fromUtf8(c.entry)), c.value) << c.entry;
}

TEST(NumberText, EntryReadAsNumberShowsInStrForm) {
    EXPECT_EQ(numtext::str(*numtext::toNumber(QStringLiteral("0100"))), QStringLiteral(" 100"));
    EXPECT_EQ(numtext::str(*numtext::toNumber(QStringLiteral("2.50"))), QStringLiteral(" 2.5"));
}

TEST(NumberText, ConvertsToSixteenBitsRoundingHalvesToEven) {
    // A half goes to the even neighbour: 10.5 to 10, 11.5 to 12. The range is checked on the
    // rounded value, so 32767.5 becomes 32768 and gives nothing, though 32767 itself fits.
    EXPECT_EQ(numtext::toInteger16(10.5), 10);
    EXPECT_EQ(numtext::toInteger16(11.5), 12);
    EXPECT_EQ(numtext::toInteger16(-2.5), -2);
    EXPECT_EQ(numtext::toInteger16(10000.4), 10000);
    EXPECT_EQ(numtext::toInteger16(32767.0), 32767);
    EXPECT_EQ(numtext::toInteger16(-32768.0), -32768);
    EXPECT_EQ(numtext::toInteger16(32767.5), std::nullopt);
    EXPECT_EQ(numtext::toInteger16(1e9), std::nullopt);
    EXPECT_EQ(numtext::toInteger16(std::nan("")), std::nullopt);
}

} // namespace
