#include "Shared1/num_util/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace zyl {

namespace {

constexpr int kDigits = 17;

// Rounds the first `keep` digits of `digits` at the digit after them, half
// away from zero, into `out` (which gets keep + 1 places: a leading carry
// place first). Returns true when the carry reached the leading place.
bool RoundedDigits(const char *digits, int keep, char *out) {
    out[0] = '0';
    for (int i = 0; i < keep; ++i)
        out[i + 1] = i < kDigits ? digits[i] : '0';
    if (keep >= kDigits || digits[keep] < '5')
        return false;
    for (int i = keep; i >= 0; --i) {
        if (out[i] == '9') {
            out[i] = '0';
            continue;
        }
        ++out[i];
        return i == 0;
    }
    return false;
}

} // namespace

DecimalDigits::DecimalDigits(double value) {
    char text[40];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, kDigits - 1);
    const char *p = text;
    if (*p == '-') {
        m_negative = true;
        ++p;
    }
    m_digits[0] = *p;
    std::memcpy(m_digits + 1, p + 2, kDigits - 1); // skips the point
    p += 2 + (kDigits - 1) + 1;                    // past the digits and 'e'
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, exponent);
    m_exponent = exponent;
}

void DecimalDigits::AppendFixed(int decimals, std::string &out) const {
    if (m_negative)
        out.push_back('-');
    // Digits kept: those down to the power -decimals.
    const int keep = m_exponent + decimals + 1;
    char rounded[kDigits + 2];
    const char *digits = nullptr; // digits[0] has the power `top`
    int top = m_exponent;
    int count = 0;
    if (keep > kDigits) {
        digits = m_digits;
        count = kDigits;
    } else if (keep >= 0) {
        // A carry makes the leading place a 1 one power higher.
        const bool carry = RoundedDigits(m_digits, keep, rounded);
        digits = carry ? rounded : rounded + 1;
        count = carry ? keep + 1 : keep;
        top = carry ? m_exponent + 1 : m_exponent;
    }
    // Places from the highest power down, as runs: digits where the rounded
    // digits have them, zeros elsewhere.
    const auto appendPlaces = [&](int from, int to) { // powers, from >= to
        const int places = from - to + 1;
        const int firstIndex = top - from; // index of the digit at power `from`
        const int leadingZeros = std::clamp(-firstIndex, 0, places);
        out.append(static_cast<std::size_t>(leadingZeros), '0');
        const int digitStart = firstIndex + leadingZeros;
        const int digitCount = std::clamp(count - digitStart, 0, places - leadingZeros);
        if (digitCount > 0)
            out.append(digits + digitStart, static_cast<std::size_t>(digitCount));
        out.append(static_cast<std::size_t>(places - leadingZeros - digitCount), '0');
    };
    appendPlaces(top > 0 ? top : 0, 0);
    if (decimals > 0) {
        out.push_back('.');
        appendPlaces(-1, -decimals);
    }
}

void DecimalDigits::AppendExponent(int decimals, std::string &out) const {
    if (m_negative)
        out.push_back('-');
    const int keep = decimals + 1;
    char rounded[kDigits + 2];
    int exponent = m_exponent;
    const char *digits = m_digits;
    if (keep < kDigits) {
        if (RoundedDigits(m_digits, keep, rounded)) {
            digits = rounded; // 10.0... becomes 1.00... one power higher
            ++exponent;
        } else {
            digits = rounded + 1;
        }
    }
    const auto digitAt = [&](int index) { return index < kDigits ? digits[index] : '0'; };
    out.push_back(digitAt(0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            out.push_back(digitAt(i));
    }
    if (m_digits[0] == '0')
        exponent = 0;
    out.push_back('e');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    char text[8];
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    for (auto length = end - text; length < 3; ++length)
        out.push_back('0');
    out.append(text, end);
}

} // namespace zyl
