#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/fline.h"
#include "shared/graphics/grReservedColors.h"
#include "shared/xsection/xsAreaPropertyMaterials.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/tiModelType.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpPolygonDrawRules.h"
#include "source/display/dpSoilLandMaps.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PolygonDrawRulesTest : public ::testing::Test {
  protected:
    PolygonDrawRulesTest() : poly(std::make_shared<fpolyattrec>()) { poly.id = 7; }
    ~PolygonDrawRulesTest() override {
        dpLandUseMap().clear();
        dpSoilTypeMap().clear();
        xsAreaPropertyMaterials().clear();
        g_displaydembasinpatterns = false;
        tiSetModelType(0);
    }

    dpPolygonPaint Fill(int coverageType) {
        return dpChoosePolygonPaint(poly, coverageType, true, false);
    }
    dpPolygonPaint Outline(int coverageType) {
        return dpChoosePolygonPaint(poly, coverageType, true, true);
    }

    fpolyrec poly;
};

} // namespace

TEST(RunoffCoefficientColours, FillByIntegerPartOutlineByFifteenths) {
    struct Case {
        double value;
        int fill, outline;
    };
    const Case cases[] = {{0.4, 5, 5},   {0.9, 5, 17},  {1.0, 15, 5},
                          {14.2, 19, 3}, {-0.5, 5, 11}, {-16.0, 19, 5}};
    for (const Case &c : cases) {
        EXPECT_EQ(dpRunoffCoefficientColorIndex(c.value, false), c.fill) << c.value;
        EXPECT_EQ(dpRunoffCoefficientColorIndex(c.value, true), c.outline) << c.value;
    }
}

TEST_F(PolygonDrawRulesTest, RunoffPolygonsTakeTheirPaletteColours) {
    poly.atts->value = 0.9;
    EXPECT_EQ(*Fill(4).colour, grReservedColorRGB(5));
    EXPECT_EQ(*Outline(4).colour, grReservedColorRGB(17));
    EXPECT_EQ(Fill(4).attribute, &g_genericpolyatt);
}

TEST_F(PolygonDrawRulesTest, LandUseIdsNotShownInTheMapAreRed) {
    zyl::displayattribute shown;
    shown.color = zyl::Color4{1, 2, 3, 0};
    dpLandUseMap()[45] = shown;
    zyl::displayattribute hidden = shown;
    hidden.on = false;
    dpLandUseMap()[46] = hidden;
    dpLandUseMap()[-1] = shown;
    struct Case {
        int id;
        zyl::Color4 colour;
    };
    for (const Case &c : {Case{45, shown.color}, Case{46, grReservedColorRGB(6)},
                          Case{-1, grReservedColorRGB(6)}, Case{47, grReservedColorRGB(6)}}) {
        poly.atts->landuseid = c.id;
        const dpPolygonPaint paint = Fill(1);
        EXPECT_TRUE(paint.drawn) << c.id;
        EXPECT_EQ(*paint.colour, c.colour) << c.id;
        EXPECT_FALSE(paint.stipple) << c.id;
    }
}

TEST_F(PolygonDrawRulesTest, SoilPolygonsAreStippledWithTheirPattern) {
    zyl::displayattribute soil;
    soil.u.kind5.first = 9;
    dpSoilTypeMap()[3] = soil;
    poly.atts->soilid = 3;
    EXPECT_EQ(*Fill(2).pattern, 9);
    EXPECT_TRUE(*Fill(2).stipple);
    poly.atts->soilid = 4;
    EXPECT_EQ(*Fill(2).pattern, 0);
    EXPECT_EQ(*Fill(2).colour, grReservedColorRGB(6));
}

TEST_F(PolygonDrawRulesTest, OtherCoveragesPaintOnlyTheirKindsInTheInactiveColour) {
    for (const int kind : {0, 1, 2, 3, 4}) {
        poly.atts->kind = kind;
        const dpPolygonPaint paint = dpChoosePolygonPaint(poly, 1, false, false);
        EXPECT_EQ(paint.drawn, kind != 3) << kind;
        EXPECT_TRUE(paint.inactiveColour) << kind;
    }
}

TEST_F(PolygonDrawRulesTest, BasinBoundariesTakeTheBasinsColourAndPatternWhenShown) {
    auto basin = std::make_shared<DrainageUnit>();
    basin->color = zyl::Color4{10, 20, 30, 0};
    basin->pattern = 4;
    poly.atts->kind = 1;
    poly.atts->basin = basin;
    EXPECT_EQ(*Fill(0).colour, basin->color);
    EXPECT_FALSE(*Fill(0).stipple);
    EXPECT_EQ(*Fill(0).pattern, 0);
    g_displaydembasinpatterns = true;
    EXPECT_TRUE(*Fill(3).stipple);
    EXPECT_EQ(*Fill(3).pattern, 4);
}

TEST_F(PolygonDrawRulesTest, AreaPropertyPolygonsNeedAMaterial) {
    poly.atts->kind = 1;
    poly.atts->materialref = true;
    poly.atts->zoneid = 12;
    EXPECT_FALSE(Fill(22).drawn);
    xsAreaPropertyMaterials()[12] = {zyl::Color4{9, 8, 7, 0}, 5};
    EXPECT_EQ(*Fill(22).pattern, 5);
    EXPECT_EQ(Fill(22).attribute, nullptr);
    EXPECT_EQ(Outline(22).attribute, &g_genericpolyatt);
    EXPECT_FALSE(Outline(22).pattern);
    poly.atts->kind = 0;
    EXPECT_FALSE(Fill(22).drawn);
}

TEST_F(PolygonDrawRulesTest, OutlinesByCoverageType) {
    EXPECT_FALSE(Outline(6).drawn);
    EXPECT_FALSE(Outline(13).drawn);
    EXPECT_EQ(*Fill(13).colour, grReservedColorRGB(12));
    EXPECT_EQ(*Outline(5).colour, grReservedColorRGB(1));
    EXPECT_FALSE(Fill(5).colour);
    EXPECT_FALSE(Outline(17).drawn);
    EXPECT_TRUE(Outline(24).drawn);
}

TEST_F(PolygonDrawRulesTest, LabelsByCoverageType) {
    poly.atts->name = "zone A";
    poly.atts->zoneid = 3;
    poly.atts->soilid = 11;
    poly.atts->value = 0.456;
    EXPECT_EQ(dpPolygonLabelText(poly, 6), "zone A");
    EXPECT_EQ(dpPolygonLabelText(poly, 7), "3");
    EXPECT_EQ(dpPolygonLabelText(poly, 2), "7");
    EXPECT_EQ(dpPolygonLabelText(poly, 14), "7");
    poly.atts->linkedid = 21;
    EXPECT_EQ(dpPolygonLabelText(poly, 15), "21");
    tiSetModelType(4);
    EXPECT_EQ(dpPolygonLabelText(poly, 2), "11");
    EXPECT_EQ(dpPolygonLabelText(poly, 1), "0.46");
}
