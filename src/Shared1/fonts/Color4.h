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
    std::uint32_t ToColorRef() const {
        return r | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
    }
    friend bool operator==(const Color4 &, const Color4 &) = default;
};

} // namespace zyl
