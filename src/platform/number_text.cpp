// The general number format and the strict readers, on UTF-8 text. Digits come from
// std::to_chars / std::from_chars, which ignore the C locale a host may have
// set; the separator is always the one passed in.
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace vorn::platform {
namespace {

constexpr int SignificantDigits = 15;

// Exponent texts longer than this are clamped: the value is out of range
// either way.
constexpr int ExponentLimit = 100000;

ConversionError NotAFloat(const std::string &text)
{
    return ConversionError("'" + text + "' is not a valid floating point value");
}

ConversionError NotAnInteger(const std::string &text)
{
    return ConversionError("'" + text + "' is not a valid integer value");
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A finite, nonzero value as its significant digits (trailing zeros
// dropped) and the exponent e of 0.d1d2... x 10^e.
struct DecimalDigits {
    bool negative;
    std::string digits;
    int exponent;
};

DecimalDigits ToDecimalDigits(double value)
{
    char buffer[40];
    // d.dddddddddddddde[+-]x, correctly rounded to 15 digits.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::scientific, SignificantDigits - 1);
    std::string text(buffer, result.ptr);

    DecimalDigits out{false, {}, 0};
    std::size_t i = 0;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    for (; text[i] != 'e'; ++i) {
        if (text[i] != '.')
            out.digits += text[i];
    }
    out.exponent = std::stoi(text.substr(i + 1)) + 1;
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// A number as from_chars reads it: no plus sign, '.' as the separator.
// Alongside, the decimal magnitude of its leading digit, which tells an
// overflow from an underflow.
struct PlainNumber {
    std::string text;
    long magnitude = 0;
};

// Reads the sign, the digits and the fraction from text[i] on, up to end,
// into plain and moves i past them; returns the count of digits read.
int ReadMantissa(const std::string &text, int &i, int end, const std::string &separator,
                 PlainNumber &plain)
{
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain.text += '-';
        ++i;
    }
    int digits = 0;
    bool nonzeroSeen = false;
    for (; i < end && IsDigit(text[i]); ++i, ++digits) {
        plain.text += text[i];
        nonzeroSeen = nonzeroSeen || text[i] != '0';
        if (nonzeroSeen)
            ++plain.magnitude;
    }
    if (!separator.empty() && i + int(separator.size()) <= end &&
        text.compare(i, separator.size(), separator) == 0) {
        plain.text += '.';
        for (i += int(separator.size()); i < end && IsDigit(text[i]); ++i, ++digits) {
            plain.text += text[i];
            if (!nonzeroSeen && text[i] == '0')
                --plain.magnitude;
            nonzeroSeen = nonzeroSeen || text[i] != '0';
        }
    }
    return digits;
}

// Reads an exponent ("E", a sign, digits) at text[i], if one starts there,
// into plain and moves i past it; false when its E has no digits.
bool ReadExponent(const std::string &text, int &i, int end, PlainNumber &plain)
{
    if (i >= end || (text[i] != 'E' && text[i] != 'e'))
        return true;
    plain.text += 'e';
    ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        plain.text += negative ? '-' : '+';
        ++i;
    }
    long exponent = 0;
    int digits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++digits) {
        plain.text += text[i];
        exponent = std::min<long>(exponent * 10 + (text[i] - '0'), ExponentLimit);
    }
    plain.magnitude += negative ? -exponent : exponent;
    return digits > 0;
}

// The value of a number read whole; text is what the user wrote, for the
// error.
double ToDouble(const PlainNumber &plain, const std::string &text)
{
    const char *first = plain.text.data();
    const char *last = first + plain.text.size();
    double value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // A well-formed number beyond the double range is still a number:
        // it reads as the infinity or zero of its sign that storing it in a
        // double gives.
        const bool negative = plain.text[0] == '-';
        if (plain.magnitude > 0)
            return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != last)
        throw NotAFloat(text);
    return value;
}

} // namespace

std::string FloatToText(double value, const std::string &separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const DecimalDigits d = ToDecimalDigits(value);
    const std::string &digits = d.digits;
    const int count = int(digits.size());
    std::string text = d.negative ? "-" : "";

    if (d.exponent < -3 || d.exponent > SignificantDigits) {
        text += digits[0];
        if (count > 1)
            text += separator + digits.substr(1);
        text += 'E' + std::to_string(d.exponent - 1);
    } else if (d.exponent <= 0) {
        text += '0' + separator + std::string(-d.exponent, '0') + digits;
    } else if (count <= d.exponent) {
        text += digits + std::string(d.exponent - count, '0');
    } else {
        text += digits.substr(0, d.exponent) + separator + digits.substr(d.exponent);
    }
    return text;
}

std::string FloatToText(double value)
{
    return FloatToText(value, DecimalSeparator());
}

std::string IntToText(int value)
{
    return std::to_string(value);
}

double TextToFloat(const std::string &text, const std::string &separator)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    PlainNumber plain;
    int i = begin;
    if (ReadMantissa(text, i, end, separator, plain) == 0)
        throw NotAFloat(text);
    if (!ReadExponent(text, i, end, plain) || i != end)
        throw NotAFloat(text);
    return ToDouble(plain, text);
}

double TextToFloat(const std::string &text)
{
    return TextToFloat(text, DecimalSeparator());
}

int TextToInt(const std::string &text)
{
    const int end = int(text.size());
    int i = 0;
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end)
        throw NotAnInteger(text);

    // Accumulated as a magnitude; one past INT32_MAX is still allowed for
    // the negative end of the range.
    const std::int64_t limit = negative ? -std::int64_t(INT32_MIN) : INT32_MAX;
    std::int64_t magnitude = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i]))
            throw NotAnInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            throw NotAnInteger(text);
    }
    return int(negative ? -magnitude : magnitude);
}

double RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

} // namespace vorn::platform
