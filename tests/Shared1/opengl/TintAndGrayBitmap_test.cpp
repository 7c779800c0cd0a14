#include "Shared1/opengl/TintAndGrayBitmap.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::uint32_t Grey(std::uint32_t g) { return (g << 16) | (g << 8) | g; }

TEST(TintAndGrayBitmap, GreysAndLightensAllButTheMaskColour) {
    // Pixels: white, black, pure red, mid grey, the mask colour (pure blue,
    // 0xFF0000 as a colour value).
    std::vector<std::uint32_t> pixels{0xFFFFFF, 0x000000, 0xFF0000, Grey(128), 0xAB0000FF};
    ASSERT_TRUE(TintAndGrayBitmap(pixels.data(), 5, 1, 0xFF0000));
    EXPECT_EQ(pixels,
              (std::vector<std::uint32_t>{Grey(255), Grey(100), Grey(164), Grey(207), 0xAB0000FF}));
}

TEST(TintAndGrayBitmap, RefusesAnEmptyImage) {
    std::uint32_t pixel = 0x123456;
    EXPECT_FALSE(TintAndGrayBitmap(nullptr, 1, 1, 0));
    EXPECT_FALSE(TintAndGrayBitmap(&pixel, 0, 1, 0));
    EXPECT_EQ(pixel, 0x123456u);
}

} // namespace
