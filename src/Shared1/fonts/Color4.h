#pragma once

#include <cstdint>

namespace zyl {

// A colour and a fourth byte kept with it. As a Windows colour value, red is
// bits 0 to 7, green 8 to 15 and blue 16 to 23.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t f = 0;

    static Color4 FromColorRef(std::uint32_t value) {
        return Color4{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                      static_cast<std::uint8_t>(value >> 16), 0};
    }
    void SetColorRef(std::uint32_t value) {
        r = static_cast<std::uint8_t>(value);
        g = static_cast<std::uint8_t>(value >> 8);
        b = static_cast<std::uint8_t>(value >> 16);
    }
    std::uint32_t ToColorRef() const {
        return r | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
    }
    // True when the colour is dark or dull; hue is -1 for greys.
    bool ToHsv(double &hue, double &saturation, double &value) const;
    friend bool operator==(const Color4 &, const Color4 &) = default;
};

// Sets r, g and b of the output from hue (degrees), saturation and value;
// f is left as it is.
void HsvToColor4(double hue, double saturation, double value, Color4 &out);

// The program-wide background colour, all bytes 0 until first set.
Color4 BackgroundColor();
// r from bits 0 to 7, g 8 to 15, b 16 to 23, f 24 to 31.
void SetBackgroundColor(std::uint32_t value);

} // namespace zyl
