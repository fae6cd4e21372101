// The number text of our dialogs: numbers shown in the general format and
// read back strictly, with the decimal separator of the user's locale. Pure
// text arithmetic on UTF-8; only DecimalSeparator asks the front end.
#pragma once

#include <stdexcept>
#include <string>

namespace vorn::platform {

// A text that is not the number asked for. what() is the message the error
// box shows: "'<text>' is not a valid floating point value" or
// "'<text>' is not a valid integer value", the text exactly as given.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The user's decimal separator, UTF-8. Qt: that of the default QLocale, the
// system locale unless the program chose another with QLocale::setDefault
// (tests steer it that way too). Win32: the user locale's LOCALE_SDECIMAL.
std::string DecimalSeparator();

// The general format: rounded to 15 significant digits, trailing zeros
// dropped; fixed notation while the value, written 0.d1d2... x 10^e, has e in
// -3..15, otherwise d1[sep d2...]E[-]x with x = e - 1 (2500, 1E-5, 1E20).
// A float argument widens to double first, so 0.3f shows as
// 0.300000011920929. NaN and infinities show as "NAN", "INF" and "-INF";
// both zeros show as "0".
std::string FloatToText(double value, const std::string &separator);
std::string FloatToText(double value);

// Plain decimal: an optional minus sign and digits.
std::string IntToText(int value);

// Reads [blanks][+|-]digits[sep digits][(E|e)[+|-]digits][blanks], at least
// one mantissa digit; blanks are spaces. Throws ConversionError for anything
// else. A number too large for a double reads as an infinity of its sign
// (1E400 gives +INF), one too small as a zero of its sign.
double TextToFloat(const std::string &text, const std::string &separator);
double TextToFloat(const std::string &text);

// Reads [blanks][+|-]digits as a signed 32-bit integer; throws
// ConversionError for anything else, a value out of range included.
int TextToInt(const std::string &text);

// The nearest whole number, a value exactly halfway going to the even
// neighbour (60.5 gives 60, 61.5 gives 62). NaN and infinities pass through.
double RoundHalfEven(double value);

} // namespace vorn::platform
