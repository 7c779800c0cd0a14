#include "Shared1/mifmid/StyleConverter.h"

#include <gtest/gtest.h>

namespace {

TEST(EMifMidSymbol, DefaultIsBlackFilledCircleOfTenPoints) {
    const zyl::EMifMidSymbol symbol;
    EXPECT_EQ(symbol.GetSymbolType(), zyl::MIF_SYM_ORIGINAL);
    EXPECT_EQ(symbol.shape, zyl::ORIG_CIRCLE_F);
    EXPECT_EQ(symbol.color, 0);
    EXPECT_EQ(symbol.size, 10);
    EXPECT_TRUE(symbol.fontName.empty());
    EXPECT_TRUE(symbol.fileName.empty());
}

TEST(StyleConverter, ColourBytesAreReversedAndHighestDropped) {
    EXPECT_EQ(zyl::StyleConverter::ToMifMidSymbol(0x00FF0000u, 0, 5).color, 255);
    EXPECT_EQ(zyl::StyleConverter::ToMifMidSymbol(0xAA0000FFu, 0, 5).color, 255 * 65536);
    EXPECT_EQ(zyl::StyleConverter::ToMifMidSymbol(0x00123456u, 0, 5).color, 0x563412);
}

TEST(StyleConverter, ShapeAndSizeFollowTheProgramStyle) {
    struct Case {
        int symbol;
        int size;
        std::int32_t shape;
        std::int32_t points;
    };
    const Case cases[] = {{0, 1, zyl::ORIG_CIRCLE_F, 9},    {1, 3, zyl::ORIG_SQUARE_F, 9},
                          {2, -5, zyl::ORIG_DIAMOND_F, 9},  {3, 5, zyl::ORIG_TRIANGLE_F, 12},
                          {4, 4, zyl::ORIG_PLUS, 10},       {5, 6, zyl::ORIG_CIRCLE, 14},
                          {6, 7, zyl::ORIG_SQUARE, 14},     {7, 8, zyl::ORIG_DIAMOND, 14},
                          {8, 9, zyl::ORIG_TRIANGLE, 18},   {9, 10, zyl::ORIG_X, 24},
                          {10, 11, zyl::ORIG_CIRCLE_F, 24}, {-1, 2, zyl::ORIG_CIRCLE_F, 9}};
    for (const Case &c : cases) {
        const zyl::EMifMidSymbol symbol = zyl::StyleConverter::ToMifMidSymbol(0, c.symbol, c.size);
        EXPECT_EQ(symbol.GetSymbolType(), zyl::MIF_SYM_ORIGINAL);
        EXPECT_EQ(symbol.shape, c.shape) << c.symbol;
        EXPECT_EQ(symbol.size, c.points) << c.size;
    }
}

} // namespace
