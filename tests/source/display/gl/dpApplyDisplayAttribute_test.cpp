#include "shared/graphics/gl/grRasterState.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

using ApplyDisplayAttributeTest = yvd_test::GlCanvasTest;

TEST_F(ApplyDisplayAttributeTest, SymbolsOutOfRangeAreRepairedInPlace) {
    struct Case {
        int symbol, size, wantSymbol, wantSize;
    };
    for (const Case c : {Case{12, -1, 0, 6}, Case{11, 0, 11, 0}, Case{-1, 4, 0, 4}}) {
        zyl::displayattribute attribute;
        attribute.type = zyl::SYMBOL_ATT;
        attribute.u.symbol.symbolid = c.symbol;
        attribute.u.symbol.size = c.size;
        dpApplyDisplayAttribute(attribute);
        EXPECT_EQ(attribute.u.symbol.symbolid, c.wantSymbol) << c.symbol;
        EXPECT_EQ(attribute.u.symbol.size, c.wantSize) << c.symbol;
    }
}

TEST_F(ApplyDisplayAttributeTest, PointAttributeSetsThePointSize) {
    zyl::displayattribute attribute;
    attribute.type = zyl::POINT_ATT;
    attribute.u.point.radius = 4;
    dpApplyDisplayAttribute(attribute);
    EXPECT_EQ(grGetPointSize(), 4.0);
}
