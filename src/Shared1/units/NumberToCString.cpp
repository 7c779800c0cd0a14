#include "Shared1/units/NumberToCString.h"

#include <cmath>
#include <cstdio>

namespace zyl {

namespace {

std::string Print(const char *format, int precision, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

void TrimTrailingZeros(std::string &text) {
    if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text += '0';
}

} // namespace

std::string NumberToStdString(double value, int decimals, int width, unsigned flags) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-INF" : "+INF");
    std::string text;
    if (decimals >= 0) {
        text = Print("%.*f", decimals, value);
        if (flags & NUM_MAX_DECIMALS)
            TrimTrailingZeros(text);
    } else {
        text = Print("%.*g", width > 0 ? width : 15, value);
        if (text.find_first_of(".eEn") == std::string::npos)
            text += ".0";
    }
    if (text == "-0.0")
        text = "0.0";
    return text;
}

CString NumberToCString(double value, int decimals, int width, unsigned flags) {
    return CString(NumberToStdString(value, decimals, width, flags));
}

std::string IntToStdString(int value) { return std::to_string(value); }

CString IntToCString(int value) { return CString(IntToStdString(value)); }

} // namespace zyl
