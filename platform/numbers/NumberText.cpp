#include "platform/numbers/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace numtext {
namespace {

// Formats |value| with at most `digits` significant digits.
QString magnitudeDigits(double value, int digits) {
    value = std::fabs(value);
    if (value == 0.0)
        return QStringLiteral("0");
    // A whole number of no more digits than are shown is its digits (a count, as a run shows
    // at every step), without the library's formatting.
    double shown = 1;
    for (int d = 0; d < digits; ++d)
        shown *= 10;
    if (value < shown && value == static_cast<double>(static_cast<std::uint64_t>(value)))
        return QString::number(static_cast<qulonglong>(value));

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string text(buffer);
    const auto ePos = text.find('e');
    const int exponent = std::stoi(text.substr(ePos + 1));
    std::string mantissa;
    for (char c : text.substr(0, ePos))
        if (c != '.')
            mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    const int count = static_cast<int>(mantissa.size());
    std::string result;
    if (exponent >= digits || exponent < -digits) {
        result = mantissa.substr(0, 1);
        if (count > 1)
            result += "." + mantissa.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        result += exp;
    } else if (exponent < 0) {
        result = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (count <= exponent + 1) {
        result = mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        result = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
    return QString::fromStdString(result);
}

// Whether a decimal number, digits with an optional point and exponent, is below 1 in
// magnitude (and not 0): where its first significant digit stands, moved by the exponent.
bool belowOne(const std::string& digits) {
    const auto ePos = digits.find_first_of("eE");
    const std::string mantissa = digits.substr(0, ePos);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return false;
    // The power of ten of the first significant digit, moved by the exponent; the exponent
    // is capped far beyond any count of digits, so that it cannot overflow.
    long long power = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    if (ePos != std::string::npos) {
        const std::string exponent = digits.substr(ePos + 1);
        long long e = 0;
        for (char c : exponent)
            if (c >= '0' && c <= '9')
                e = std::min(e * 10 + (c - '0'), 1'000'000'000'000LL);
        power += exponent[0] == '-' ? -e : e;
    }
    return power < 0;
}

// "%.14f" of a value of 0 up to 2^53 (every estimate a run shows, at every step), written as
// printf writes it but without the library's formatting: value × 10^14, from the value's
// exact binary form, rounded to the nearest whole number and a tie to the even one. False,
// with nothing written, for any other value.
bool fixed14(double value, char* out) {
    if (!(value >= 0 && value < 9007199254740992.0))
        return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074; // value = mantissa × 2^exponent
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    __extension__ typedef unsigned __int128 Wide;        // a product of 100 bits
    constexpr std::uint64_t scale = 100'000'000'000'000; // 10^14
    Wide scaled = 0;
    if (exponent >= 0) {
        scaled = static_cast<Wide>(mantissa << exponent) * scale;
    } else if (exponent > -128) {
        const Wide exact = static_cast<Wide>(mantissa) * scale;
        const int shift = -exponent;
        scaled = exact >> shift;
        const Wide rest = exact - (scaled << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0))
            ++scaled;
    } // else below 2^-74: 0
    auto whole = static_cast<std::uint64_t>(scaled / scale);
    auto fraction = static_cast<std::uint64_t>(scaled % scale);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    char* at = out;
    while (count > 0)
        *at++ = digits[--count];
    *at++ = '.';
    for (int digit = 13; digit >= 0; --digit) {
        at[digit] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    at[14] = '\0';
    return true;
}

QString withSign(double value, const QString& digits) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

} // namespace

QString str(double value) {
    return withSign(value, magnitudeDigits(value, 15));
}

QString strSingle(float value) {
    return withSign(static_cast<double>(value), magnitudeDigits(static_cast<double>(value), 7));
}

QString strInteger(std::int64_t value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

QString plain(double value) {
    const QString text = str(value);
    return text.startsWith(u' ') ? text.mid(1) : text;
}

QString print(double value) {
    return str(value) + u' ';
}

QString pattern14(double value) {
    char buffer[400];
    if (!fixed14(std::fabs(value), buffer))
        std::snprintf(buffer, sizeof buffer, "%.14f", std::fabs(value));
    QString text = QString::fromLatin1(buffer);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QString()) + text;
}

std::optional<double> toNumber(const QString& text) {
    QString ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            ascii += QChar(u'0' + (u - u'０'));
        else if (u == u'．')
            ascii += u'.';
        else if (u == u'＋')
            ascii += u'+';
        else if (u == u'－' || u == u'−')
            ascii += u'-';
        else if (u == u'ｅ' || u == u'Ｅ')
            ascii += u'e';
        else if (u == u'\u3000')
            ascii += u' ';
        else
            ascii += c;
    }
    ascii = ascii.trimmed();

    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(ascii).hasMatch())
        return std::nullopt;

    std::string digits = ascii.toStdString();
    bool negative = false;
    if (digits[0] == '+' || digits[0] == '-') {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    // Read in the C locale whatever the user's, correctly rounded.
    bool ok = false;
    double value = QLocale::c().toDouble(QString::fromStdString(digits), &ok);
    // Too small for a double is still a number: it rounds to 0. Too large is not one.
    if (!ok && belowOne(digits))
        value = 0.0;
    else if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int16_t> toInteger16(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace numtext
