#include "Shared1/plot/paCurrentPalette.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grColors.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using zyl::Color4;

Color4 Ramp(double x) {
    Color4 colour{9, 9, 9, 9};
    EXPECT_EQ(grRampColor(x, &colour), 0);
    return colour;
}

class ColorRampTest : public ::testing::Test, private yvd_test::FreshGlState {};

TEST_F(ColorRampTest, HueAndIntensityRamps) {
    grSetColorRamp(0, {}, 0, 240);
    EXPECT_EQ(Ramp(0), (Color4{255, 0, 0, 0}));
    EXPECT_EQ(Ramp(0.5), (Color4{0, 255, 0, 0}));
    EXPECT_EQ(Ramp(1), (Color4{0, 0, 255, 0}));

    grSetColorRamp(1, {0, 128, 64, 0}, 0, 1);
    EXPECT_EQ(Ramp(0), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(Ramp(0.25), (Color4{0, 127, 63, 0}));
    EXPECT_EQ(Ramp(0.5), (Color4{0, 255, 127, 0}));
    EXPECT_EQ(Ramp(1), (Color4{255, 255, 255, 0}));

    grSetColorRamp(1, {0, 0, 0, 0}, 0, 1);
    EXPECT_EQ(Ramp(0.5), (Color4{255, 255, 255, 0}));

    Color4 colour{9, 9, 9, 9};
    EXPECT_EQ(grRampColor(NAN, &colour), 1);
    EXPECT_EQ(colour, Color4{});
    EXPECT_EQ(grRampColor(0.5, nullptr), 1);
}

TEST_F(ColorRampTest, PaletteRampFollowsTheCurrentPalette) {
    grSetColorRamp(3, {}, 5, 6);
    auto &state = zyl::opengl::GlState();
    EXPECT_EQ((std::array{state.rampMinimum, state.rampRange}), (std::array{0.0, 240.0}));
    state.rampRange = -240;
    grSetColorRamp(3, {}, 5, 6); // already a palette ramp: kept
    EXPECT_EQ(state.rampRange, -240);
    EXPECT_EQ(Ramp(0.5), Color4{}); // no palette, black

    paPalette palette;
    palette.values = {0, 0.5, 1};
    palette.colours = {{0, 0, 0, 0}, {100, 200, 50, 0}, {200, 0, 250, 0}};
    paSetCurrentPaletteSource([&palette] { return &palette; });
    // A negative range looks the palette up for 1 - x.
    EXPECT_EQ(Ramp(0.75), (Color4{50, 100, 25, 0}));
    grSetColorRamp(2, {}, 5, 6);
    EXPECT_EQ(state.rampRange, 240);
    EXPECT_EQ(Ramp(0.75), (Color4{150, 100, 150, 0}));
    EXPECT_EQ(Ramp(-3), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(Ramp(7), (Color4{200, 0, 250, 0}));
    palette.useValueRange = true;
    palette.minimum = 0.5;
    palette.maximum = 1;
    EXPECT_EQ(Ramp(0.5), (Color4{150, 100, 150, 0}));
    paSetCurrentPaletteSource(nullptr);

    grSetColorRamp(0, {}, 0, 240);
    grSetColorRamp(20, {}, 7, 9);
    EXPECT_EQ(state.rampMode, 0);
}

TEST(TextureRamp, SpreadsColoursAndMarksTransparency) {
    const Color4 three[] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    std::vector<std::uint8_t> ramp;
    EXPECT_EQ(grBuildTextureRamp(three, 3, 1024, grTextureRampColourAlpha, ramp), 3);
    ASSERT_EQ(ramp.size(), 4096u);
    EXPECT_EQ(std::vector<std::uint8_t>(ramp.begin(), ramp.begin() + 12),
              (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const struct {
        unsigned flags;
        std::uint8_t first, last;
    } cases[] = {{1, 0, 255}, {2, 255, 0}, {3, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(grBuildTextureRamp(three, 3, 1024, c.flags, ramp), 3);
        EXPECT_EQ(ramp.size(), 4096u);
        EXPECT_EQ(ramp[3], c.first) << c.flags;
        EXPECT_EQ(ramp[7], 255) << c.flags;
        EXPECT_EQ(ramp[11], c.last) << c.flags;
    }

    const Color4 five[] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}};
    std::vector<std::uint8_t> small;
    EXPECT_EQ(grBuildTextureRamp(five, 5, 3, 0, small), 3);
    EXPECT_EQ((std::vector<std::uint8_t>{small[0], small[4], small[8]}),
              (std::vector<std::uint8_t>{2, 4, 5}));

    std::vector<std::uint8_t> tooShort(8, 0);
    EXPECT_EQ(grBuildTextureRamp(three, 3, 1024, 0, tooShort), 2);
    EXPECT_EQ(tooShort.size(), 8u);
}

class RampDrawingTest : public yvd_test::GlCanvasTest {};

TEST_F(RampDrawingTest, SettingTheRampColourDraws) {
    grSetColorRamp(0, {}, 0, 240);
    Color4 out;
    grSetRampColor(out, 1);
    EXPECT_EQ(out, (Color4{0, 0, 255, 0}));
    grSetRampColorValue(0.5);
    Color4 current;
    grGetColorRGB(current);
    EXPECT_EQ(current, (Color4{0, 255, 0, 0}));
    grInitColors();
    grGetColorRGB(current);
    EXPECT_EQ(current, Color4{});
    EXPECT_EQ(zyl::opengl::GlState().rampRange, 240);
}

} // namespace
