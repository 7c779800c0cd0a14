#include "Shared1/fonts/Color4.h"

#include <gtest/gtest.h>

namespace {

zyl::Color4 FromHsv(double hue, double saturation, double value) {
    zyl::Color4 colour{0, 0, 0, 77};
    zyl::HsvToColor4(hue, saturation, value, colour);
    EXPECT_EQ(colour.f, 77);
    return colour;
}

TEST(Color4, ColorRefRoundTripKeepsComponentsAndSetLeavesFourthByte) {
    const std::uint32_t value = 64u | 128u << 8 | 255u << 16;
    const zyl::Color4 colour = zyl::Color4::FromColorRef(value | 0x7F000000u);
    EXPECT_EQ(colour, (zyl::Color4{64, 128, 255, 0}));
    EXPECT_EQ(colour.ToColorRef(), value);

    zyl::Color4 kept{1, 2, 3, 200};
    kept.SetColorRef(value);
    EXPECT_EQ(kept, (zyl::Color4{64, 128, 255, 200}));
}

TEST(Color4, HsvToColourWrapsHueClampsAndTruncates) {
    EXPECT_EQ(FromHsv(360.0, 1.0, 1.0), FromHsv(0.0, 1.0, 1.0));
    EXPECT_EQ(FromHsv(-120.0, 0.7, 0.9), FromHsv(240.0, 0.7, 0.9));
    EXPECT_EQ(FromHsv(720.0 + 60.0, 1.0, 1.0), FromHsv(60.0, 1.0, 1.0));
    EXPECT_EQ(FromHsv(10.0, 0.0, 0.5), (zyl::Color4{127, 127, 127, 77}));
    EXPECT_EQ(FromHsv(10.0, -3.0, 2.0), (zyl::Color4{255, 255, 255, 77}));

    struct Case {
        double hue;
        zyl::Color4 expected;
    };
    // Saturation 1 and value 1: one sector each, t = 0.5 gives 127 (truncated).
    const Case cases[] = {{30.0, {255, 127, 0, 77}},  {90.0, {127, 255, 0, 77}},
                          {150.0, {0, 255, 127, 77}}, {210.0, {0, 127, 255, 77}},
                          {270.0, {127, 0, 255, 77}}, {330.0, {255, 0, 127, 77}}};
    for (const Case &c : cases) {
        EXPECT_EQ(FromHsv(c.hue, 1.0, 1.0), c.expected) << c.hue;
    }
}

TEST(Color4, ToHsvGivesHueAndWhetherDarkOrDull) {
    double hue = 0.0, saturation = 0.0, value = 0.0;
    EXPECT_FALSE((zyl::Color4{255, 0, 0, 0}).ToHsv(hue, saturation, value));
    EXPECT_DOUBLE_EQ(hue, 0.0);
    EXPECT_DOUBLE_EQ(saturation, 1.0);
    EXPECT_DOUBLE_EQ(value, 1.0);

    EXPECT_TRUE((zyl::Color4{128, 128, 128, 0}).ToHsv(hue, saturation, value));
    EXPECT_DOUBLE_EQ(hue, -1.0);
    EXPECT_DOUBLE_EQ(saturation, 0.0);

    EXPECT_TRUE((zyl::Color4{0, 0, 0, 0}).ToHsv(hue, saturation, value));
    EXPECT_DOUBLE_EQ(hue, -1.0);

    struct Case {
        zyl::Color4 colour;
        double hue;
    };
    // Ties: red beats green, and blue counts only when strictly the largest.
    const Case cases[] = {{{255, 255, 0, 0}, 60.0},  {{0, 255, 255, 0}, 180.0},
                          {{255, 0, 255, 0}, 300.0}, {{0, 0, 255, 0}, 240.0},
                          {{0, 255, 0, 0}, 120.0},   {{255, 0, 51, 0}, 348.0}};
    for (const Case &c : cases) {
        EXPECT_FALSE(c.colour.ToHsv(hue, saturation, value));
        EXPECT_NEAR(hue, c.hue, 1e-9)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
    }
    EXPECT_TRUE((zyl::Color4{255, 200, 200, 0}).ToHsv(hue, saturation, value)); // dull
}

TEST(Color4, BackgroundColourKeepsAllFourBytes) {
    const zyl::Color4 before = zyl::BackgroundColor();
    const zyl::Color4 next{
        static_cast<std::uint8_t>(before.r + 1), static_cast<std::uint8_t>(before.g + 2),
        static_cast<std::uint8_t>(before.b + 3), static_cast<std::uint8_t>(before.f - 1)};
    zyl::SetBackgroundColor(next.r | next.g << 8 | next.b << 16 |
                            static_cast<std::uint32_t>(next.f) << 24);
    EXPECT_EQ(zyl::BackgroundColor(), next);
}

} // namespace
