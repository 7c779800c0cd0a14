#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/display/EDispAtt.h"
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

TEST_F(ApplyDisplayAttributeTest, LineOptionAttributeSetsColourAndLineWithoutStipple) {
    glEnable(GL_POLYGON_STIPPLE);
    EDispAttLine attribute;
    attribute.SetColor(zyl::Color4{200, 10, 20, 0});
    attribute.width = 3;
    dpApplyLineOptionAttribute(attribute);
    zyl::Color4 colour;
    grGetColorRGB(colour);
    EXPECT_EQ(colour.r, 200);
    EXPECT_EQ(colour.b, 20);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
}
