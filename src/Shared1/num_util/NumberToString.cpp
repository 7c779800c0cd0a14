#include "Shared1/num_util/NumberToString.h"

#include "Shared1/num_util/DecimalDigits.h"
#include "Shared1/num_util/Rounding.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <string_view>

namespace zyl {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr std::size_t kProbeLength = 29;

int AutoPrecisionOf(double value, const DecimalDigits &digits, unsigned &flags, int width);

// a > b within the relative tolerance of the sum.
bool Above(double a, double b) { return a - b > std::fabs((a + b) * kDoubleEpsilon); }
bool About(double a, double b) { return std::fabs((a + b) * kDoubleEpsilon) >= std::fabs(a - b); }

double PowerOfTen(int exponent) {
    double power = 1.0;
    for (int i = 0; i < exponent; ++i)
        power *= 10.0;
    return power;
}

// 10^n by repeated squaring, inverted for a negative n.
double PowerOfTenBySquaring(int n) {
    double base = 10.0;
    double power = 1.0;
    for (unsigned e = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); e != 0;
         e >>= 1) {
        if (e & 1u)
            power *= base;
        base *= base;
    }
    return n < 0 ? 1.0 / power : power;
}

std::string &ProbeText() {
    thread_local std::string text;
    text.clear();
    return text;
}

void Trim(std::string &text, bool exponential) {
    if (!exponential) {
        const std::size_t last = text.find_last_not_of('0');
        text.erase(last + 1);
        if (text.back() == '.')
            text.push_back('0');
        return;
    }
    std::size_t position = text.rfind('e') - 1;
    while (position > 0 && text[position] == '0' && text[position - 1] != '.') {
        text.erase(position, 1);
        --position;
    }
}

std::string Format(double value, int decimals, int width, unsigned flags) {
    if (decimals >= 800)
        decimals = -1;
    if (!std::isfinite(value)) {
        if (std::isinf(value))
            return value < 0 ? "-INF" : "+INF";
        return "NaN";
    }
    int precision = decimals;
    if (decimals == -1 || (flags & NUM_MAX_DECIMALS)) {
        if ((flags & NUM_MAX_DECIMALS) && 1e-4 - std::fabs(value) > kDoubleEpsilon) {
            const double scale = PowerOfTenBySquaring(decimals);
            value = std::floor(value * scale + 0.5) / scale;
        }
    }
    // One reduction to decimal digits serves the probes and the text.
    const DecimalDigits digits(value);
    if (decimals == -1 || (flags & NUM_MAX_DECIMALS)) {
        const int automatic = AutoPrecisionOf(value, digits, flags, width);
        precision = (flags & NUM_MAX_DECIMALS) ? std::min(automatic, decimals) : automatic;
    }
    precision = precision < 0 ? -precision : precision;

    std::string text;
    if (flags & NUM_EXPONENTIAL)
        digits.AppendExponent(precision, text);
    else
        digits.AppendFixed(precision, text);
    if (flags & NUM_THOUSANDS) {
        try {
            // The user's locale, read anew each time as the settings may change.
            const std::locale user("");
            const auto &punctuation = std::use_facet<std::numpunct<char>>(user);
            GroupThousands(text, punctuation.thousands_sep(), punctuation.grouping());
        } catch (const std::runtime_error &) {
            // An unusable locale in the environment: no grouping.
        }
    }
    if ((decimals == -1 || (flags & NUM_MAX_DECIMALS)) && precision > 0)
        Trim(text, (flags & NUM_EXPONENTIAL) != 0); // only a text with a point is trimmed
    if ((flags & NUM_RIGHT_ALIGN) && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    if (text == "-0.0")
        text = "0.0";
    return text;
}

} // namespace

void GroupThousands(std::string &text, char separator, const std::string &grouping) {
    const std::size_t first = text[0] == '-' ? 1 : 0;
    const std::size_t end = text.find_first_not_of("0123456789", first);
    std::size_t position = end == std::string::npos ? text.size() : end;
    if (grouping.empty())
        return;
    // The last group size repeats; CHAR_MAX or a size of 0 ends the grouping.
    for (std::size_t group = 0;; ++group) {
        const char size = grouping[std::min(group, grouping.size() - 1)];
        if (size <= 0 || size == CHAR_MAX || position - first <= static_cast<std::size_t>(size))
            return;
        position -= static_cast<std::size_t>(size);
        text.insert(position, 1, separator);
    }
}

namespace {

int AutoPrecisionOf(double value, const DecimalDigits &digits, unsigned &flags, int width) {
    const double b = std::fabs(value);
    if (width >= 8) {
        const double c = PowerOfTen(width - 3);
        if (Above(b, c) || About(b, c) || (Above(b, 0.0) && Above(1e-5, b)))
            flags |= NUM_EXPONENTIAL;
    }
    // Beyond the 64-bit integer range the fixed form has no integer part to
    // probe: the exponent form always has one.
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0))
        flags |= NUM_EXPONENTIAL;
    const bool exponential = (flags & NUM_EXPONENTIAL) != 0;
    const int budget = (flags & NUM_FLOAT) ? 7 : 14;

    std::string &probe = ProbeText();
    std::string_view integerText;
    std::string_view decimalText;
    long long integerPart = 0;
    bool pureFraction = false;
    char integerDigits[24];
    if (exponential) {
        digits.AppendExponent(budget == 7 ? 6 : 15, probe);
        const std::size_t point = probe.find('.');
        integerText = std::string_view(probe).substr(0, point);
        decimalText = std::string_view(probe).substr(point + 1, probe.find('e') - point - 1);
    } else {
        integerPart = static_cast<long long>(value);
        const char *end =
            std::to_chars(integerDigits, integerDigits + sizeof integerDigits, integerPart).ptr;
        const int length = static_cast<int>(end - integerDigits);
        integerText = std::string_view(integerDigits, static_cast<std::size_t>(length));
        pureFraction = integerPart == 0 && value != 0.0;
        int probeDecimals;
        if (pureFraction) {
            const int magnitude = RoundToInt(std::trunc(std::log10(b)));
            probeDecimals = budget - magnitude;
        } else {
            probeDecimals = std::abs(budget - length);
        }
        digits.AppendFixed(probeDecimals, probe);
        if (probe.size() > kProbeLength)
            probe.resize(kProbeLength);
        const std::size_t point = probe.find('.');
        if (point != std::string::npos)
            decimalText = std::string_view(probe).substr(point + 1);
    }

    const int n = static_cast<int>(decimalText.size());
    const int integerLength = static_cast<int>(integerText.size()) - (value < 0 ? 1 : 0);
    int last;
    if (exponential)
        last = budget - 1;
    else if (pureFraction)
        last = n;
    else
        last = (budget - 1) - integerLength + (integerLength == 1 && integerPart == 0 ? 1 : 0);
    if (last >= n)
        last = n - 1;
    int needed = 0;
    for (int i = last; i >= 0; --i) {
        if (decimalText[static_cast<std::size_t>(i)] != '0') {
            needed = i + 1;
            break;
        }
    }

    int allowance;
    if (exponential) {
        allowance = width - 8;
    } else {
        int integerDigitCount = 1;
        while (!Above(PowerOfTen(integerDigitCount), b))
            ++integerDigitCount;
        allowance = width - 3 - (integerDigitCount - 1);
    }
    if (!(value < 0))
        ++allowance;

    if (needed > allowance) {
        if (allowance < 0)
            return allowance;
        int r = allowance;
        while (r > 0 && decimalText[static_cast<std::size_t>(r - 1)] == '0')
            --r;
        return r;
    }
    return std::max(needed, 1);
}

} // namespace

int AutoPrecision(double value, unsigned &flags, int width) {
    if (!std::isfinite(value))
        return 0;
    return AutoPrecisionOf(value, DecimalDigits(value), flags, width);
}

CString NumberToCString(double value, int decimals, int width, unsigned flags) {
    return CString(Format(value, decimals, width, flags));
}

void NumberToCString(CString &out, double value, int decimals, int width, unsigned flags) {
    out = Format(value, decimals, width, flags);
}

std::string NumberToStdString(double value, int decimals, int width, unsigned flags) {
    return Format(value, decimals, width, flags);
}

CString IntToCString(int value, int, int width, unsigned flags) {
    return CString(Format(static_cast<double>(value), 0, width, flags));
}

void IntToCString(CString &out, int value, int, unsigned flags) {
    out = Format(static_cast<double>(value), 0, 0, flags);
}

std::string IntToStdString(int value, int, int width, unsigned flags) {
    return Format(static_cast<double>(value), 0, width, flags);
}

CString UInt64ToCString(std::uint64_t value, int, int width, unsigned flags) {
    return CString(Format(static_cast<double>(value), 0, width, flags));
}

CString FloatToCString(float value) {
    return CString(Format(static_cast<double>(value), -1, 15, NUM_FLOAT));
}

} // namespace zyl
