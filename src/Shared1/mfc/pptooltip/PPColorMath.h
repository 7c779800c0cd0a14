#pragma once

#include <cstdint>

namespace zyl {

// Colours are 0x00BBGGRR values (red in the low byte).
constexpr std::uint32_t PPRgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
           static_cast<std::uint32_t>(blue & 0xFF) << 16;
}
constexpr int PPRed(std::uint32_t colour) { return static_cast<int>(colour & 0xFF); }
constexpr int PPGreen(std::uint32_t colour) { return static_cast<int>(colour >> 8 & 0xFF); }
constexpr int PPBlue(std::uint32_t colour) { return static_cast<int>(colour >> 16 & 0xFF); }

// a × b / c rounded half away from zero, with a 64-bit product; -1 when c is 0.
int PPMulDiv(int a, int b, int c);

} // namespace zyl
