#include "Shared1/num_util/Rounding.h"

#include "Shared1/num_util/DecimalDigits.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace zyl {

double RoundToInteger(double value) {
    if (!std::isfinite(value))
        return value;
    if (std::fabs(value) < 2147483647.0) {
        if (value == 0.0)
            return 0.0;
        return value > 0.0 ? static_cast<double>(static_cast<int>(value + 0.5))
                           : static_cast<double>(static_cast<int>(value - 0.5));
    }
    // Beyond the int range: no decimals, rounded on the 17-digit form, read back.
    std::string text;
    DecimalDigits(value).AppendFixed(0, text);
    double rounded = value;
    const char *first = text.c_str() + (text[0] == '-' ? 1 : 0);
    std::from_chars(first, text.c_str() + text.size(), rounded);
    return text[0] == '-' ? -rounded : rounded;
}

int RoundToInt(double value) {
    if (value > 0.0)
        return value + 0.5 >= 2147483647.0 ? INT_MAX : static_cast<int>(value + 0.5);
    if (value < 0.0)
        return value - 0.5 <= -2147483648.0 ? INT_MIN : static_cast<int>(value - 0.5);
    return 0;
}

bool EqualWithTolerance(double a, double b, double tolerance) {
    return std::fabs((a + b) * tolerance) >= std::fabs(a - b);
}

} // namespace zyl
