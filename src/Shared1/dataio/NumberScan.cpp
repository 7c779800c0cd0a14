#include "Shared1/dataio/NumberScan.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char *SkipSpace(const char *p, const char *last) {
    while (p < last && IsSpace(*p))
        ++p;
    return p;
}

// The end of the decimal number starting at p (after its sign), or p when none.
const char *DecimalEnd(const char *p, const char *last) {
    const char *q = p;
    bool digits = false;
    while (q < last && IsDigit(*q)) {
        ++q;
        digits = true;
    }
    if (q < last && *q == '.') {
        ++q;
        while (q < last && IsDigit(*q)) {
            ++q;
            digits = true;
        }
    }
    if (!digits)
        return p;
    if (q < last && (*q == 'e' || *q == 'E')) {
        const char *e = q + 1;
        if (e < last && (*e == '+' || *e == '-'))
            ++e;
        if (e < last && IsDigit(*e)) {
            while (e < last && IsDigit(*e))
                ++e;
            q = e;
        }
    }
    return q;
}

// Converts a decimal number already delimited; the C library settles what
// from_chars reports out of range (overflow to infinity, gradual underflow).
double ConvertDecimal(const char *first, const char *last, bool &outOfRange) {
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    outOfRange = result.ec == std::errc::result_out_of_range;
    if (outOfRange) {
        const std::string copy(first, last);
        value = std::strtod(copy.c_str(), nullptr);
    }
    return value;
}

} // namespace

const char *daiScanDecimal(const char *first, const char *last, double &value) {
    const char *p = SkipSpace(first, last);
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    const char *end = DecimalEnd(p, last);
    if (end == p)
        return nullptr;
    bool outOfRange = false;
    const double magnitude = ConvertDecimal(p, end, outOfRange);
    value = negative ? -magnitude : magnitude;
    return end;
}

const char *daiScanReal(const char *first, const char *last, double &value) {
    const char *p = SkipSpace(first, last);
    const char *digits = p;
    if (digits < last && (*digits == '+' || *digits == '-'))
        ++digits;
    const bool special =
        digits < last && ((*digits | 0x20) == 'i' || (*digits | 0x20) == 'n' ||
                          (*digits == '0' && digits + 1 < last && (digits[1] | 0x20) == 'x'));
    if (!special) {
        const char *end = DecimalEnd(digits, last);
        if (end == digits)
            return nullptr;
        bool outOfRange = false;
        const double magnitude = ConvertDecimal(digits, end, outOfRange);
        if (outOfRange && (std::isinf(magnitude) || magnitude == 0.0))
            return nullptr;
        value = *p == '-' ? -magnitude : magnitude;
        return end;
    }
    // The rare words and hexadecimal forms go to the C library, as std::stod
    // does; no such number is longer than the bound, so long lines are not copied.
    const std::string copy(p, p + std::min<std::ptrdiff_t>(last - p, 512));
    char *end = nullptr;
    errno = 0;
    const double converted = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || errno == ERANGE)
        return nullptr;
    value = converted;
    return p + (end - copy.c_str());
}

const char *daiScanInteger(const char *first, const char *last, std::int64_t &value,
                           bool allowMinus) {
    const char *p = SkipSpace(first, last);
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) {
        negative = *p++ == '-';
        if (negative && !allowMinus)
            return nullptr;
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(p, last, magnitude, 10);
    if (result.ptr == p || result.ec != std::errc())
        return nullptr;
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return nullptr;
    value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return result.ptr;
}

bool daiIsNaNWord(std::string_view text) {
    return text.size() == 3 && (text[0] | 0x20) == 'n' && (text[1] | 0x20) == 'a' &&
           (text[2] | 0x20) == 'n';
}
