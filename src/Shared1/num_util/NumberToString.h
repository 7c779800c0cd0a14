#pragma once

#include "platform/mfc/CString.h"

#include <cstdint>
#include <string>

// Flags of the number formatter.
constexpr unsigned NUM_FLOAT = 0x01;        // single-precision data: 7 significant digits
constexpr unsigned NUM_EXPONENTIAL = 0x02;  // exponent form
constexpr unsigned NUM_MAX_DECIMALS = 0x04; // decimals is an upper bound; trailing zeros trimmed
constexpr unsigned NUM_RIGHT_ALIGN = 0x08;  // padded with blanks to the width
constexpr unsigned NUM_THOUSANDS = 0x10;    // integer digits grouped as the user's locale does

namespace zyl {

// The program's text of a number. `decimals` -1 (or 800 and more) chooses
// them automatically: as many as the value needs within 14 significant
// digits (7 with NUM_FLOAT), fitted to `width` where the integer digits
// allow, in exponent form (three-digit exponent, "1.0e-011") when the value
// is too large or too small for the width. Infinities and NaN give "+INF",
// "-INF" and "NaN". The digits are written in the "C" locale; only the
// thousands separator of NUM_THOUSANDS follows the user's locale.
CString NumberToCString(double value, int decimals, int width, unsigned flags);
void NumberToCString(CString &out, double value, int decimals, int width, unsigned flags);
std::string NumberToStdString(double value, int decimals, int width, unsigned flags);

// Integers go through the same routine with 0 decimals; `decimals` is ignored.
CString IntToCString(int value, int decimals, int width, unsigned flags);
void IntToCString(CString &out, int value, int decimals, unsigned flags);
std::string IntToStdString(int value, int decimals, int width, unsigned flags);
CString UInt64ToCString(std::uint64_t value, int decimals, int width, unsigned flags);
// Decimals automatic, width 15, NUM_FLOAT.
CString FloatToCString(float value);

// The automatic number of decimals (of the mantissa, in exponent form); may
// add NUM_EXPONENTIAL to `flags`. A value whose integer digits don't fit
// the fixed form's probe takes the exponent form, so there is always a text.
int AutoPrecision(double value, unsigned &flags, int width);

// Groups the integer digits of a formatted number by a locale's `grouping`
// (as std::numpunct gives it) with `separator`.
void GroupThousands(std::string &text, char separator, const std::string &grouping);

} // namespace zyl
