#pragma once
// The number texts of field values.

#include <cstdint>
#include <string>
#include <string_view>

// The integer a text begins with: leading spaces skipped, an optional sign, then decimal digits,
// or hexadecimal digits after "$", "x", "X", "0x" or "0X"; reading stops at the first character
// that is not part of the number. No number: 0. Digits past 64 bits wrap around.
int64_t ParseIntegerPrefix(std::string_view text);

// The whole text as a decimal number written with the given separator (surrounding spaces,
// a sign, an exponent allowed); 0 when the text is not such a number.
float ParseDecimal(std::string_view text, char separator);

// "%.3g": three significant digits, trailing zeros and a trailing separator dropped, scientific
// notation (as "1.23e+03") below 1e-4 and from 1000 up; written with the given separator.
std::string FormatGeneral3(float value, char separator);
