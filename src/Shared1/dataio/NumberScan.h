#pragma once

#include <cstdint>
#include <string_view>

// Number conversions of the text-input layer. Each reads the longest number
// at the start of [first, last), after leading white space, and returns the
// end of what it used, or null when no number starts there. They never read
// past `last` and ignore the locale.

// A decimal real as the C library's "%lf" scan takes it: optional sign,
// digits with an optional point, optional exponent. Words such as "nan" or
// "inf" and hexadecimal forms are not numbers here; values beyond the double
// range become infinite, as the scan makes them.
const char *daiScanDecimal(const char *first, const char *last, double &value);

// A real as std::stod takes it: the decimal form above plus infinity, NaN and
// hexadecimal forms; a value beyond the double range is no number.
const char *daiScanReal(const char *first, const char *last, double &value);

// A base-10 integer with optional sign, into 64 bits; null also when the
// digits overflow 64 bits, or when `allowMinus` is false and a minus sign
// stands before the digits.
const char *daiScanInteger(const char *first, const char *last, std::int64_t &value,
                           bool allowMinus = true);

// True when the text is the word "nan" in any letter case, which readers
// report apart from other texts that are no number.
bool daiIsNaNWord(std::string_view text);
