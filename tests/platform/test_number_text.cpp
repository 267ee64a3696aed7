/*
 * Checks the conversions between numbers and text in both directions, as well as the rounding to
 * sixteen bits. Each table row holds its own input and expected result, and a failed row names
 * itself by its label or entry without stopping the rows after it. The tests share no state, so
 * they can run in any order.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// `text` is already the converted result: the calls run while the table is being built, and the
// loop only compares. `expected` is UTF-8.
struct Shown {
    const char* what;
    QString text;
    const char* expected;
};

TEST(NumberText, ShowsNumbersInEachForm) {
    const double pi = std::numbers::pi;
    // The forms differ in sign place and padding: str puts a blank where a minus would stand,
    // plain drops it, and print adds another blank at the end. The pattern fixes 14 decimals and
    // omits a zero before the point, so 180 / 57 = 3.15789473684210526… ends in 211.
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

// An empty `value` means that the entry must be rejected, which differs from being read as 0.
struct Read {
    const char* entry;
    std::optional<double> value;
};

TEST(NumberText, ReadsEntriesAsNumbersOrRejectsThem) {
    // Full-width digits, signs, points and blanks count like their ASCII forms. Too large a
    // magnitude is rejected, while one too small becomes 0; 1e-310 lies between and must keep its
    // value. As -0.0 equals 0, the sign of a vanished negative is not checked.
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
    EXPECT_EQ(numtext::toInteger16(10.5), 10);
    EXPECT_EQ(numtext::toInteger16(11.5), 12);
    EXPECT_EQ(numtext::toInteger16(-2.5), -2);
    EXPECT_EQ(numtext::toInteger16(10000.4), 10000);
    EXPECT_EQ(numtext::toInteger16(32767.0), 32767);
    EXPECT_EQ(numtext::toInteger16(-32768.0), -32768);
    // The range applies after rounding: 32767.5 lies halfway, goes to the even 32768 and no longer
    // fits.
    EXPECT_EQ(numtext::toInteger16(32767.5), std::nullopt);
    EXPECT_EQ(numtext::toInteger16(1e9), std::nullopt);
    EXPECT_EQ(numtext::toInteger16(std::nan("")), std::nullopt);
}

} // namespace
