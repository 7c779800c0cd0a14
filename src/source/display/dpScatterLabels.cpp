#include "source/display/dpScatterLabels.h"

#include <cstdio>

namespace {
constexpr double kScatterLabelGap = 8;
}

std::string dpScatterIdText(int id) { return std::to_string(id); }

std::string dpScatterValueText(double value) {
    // Shown, never written to a file: the C library's two-digit exponents.
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

Pt2d dpScatterIdOrigin(const Pt2i &pixel, double descent) {
    return Pt2d(pixel.x + kScatterLabelGap, pixel.y - descent);
}

Pt2d dpScatterValueOrigin(const Pt2i &pixel, double textHeight) {
    return Pt2d(pixel.x + kScatterLabelGap, pixel.y + textHeight);
}
