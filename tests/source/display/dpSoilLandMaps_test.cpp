#include "shared/feature/ArcRepair.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/grReservedColors.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpSoilLandMaps.h"

#include "support/IdGridFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// Coverages of the program's list and the soil and land use grids, all
// removed again afterwards.
class SoilLandMapsTest : public ::testing::Test {
  protected:
    ~SoilLandMapsTest() override {
        feDeleteAllCoverages(nullptr);
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        g_soilgroupatt.on = g_landuseatt.on = false;
        g_displaydemlandusegrids = true;
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
    }

    // A coverage of the type with one polygon per id (soil and land use id
    // alike), after the universal polygon.
    static zyl::coveragerec *AddCoverage(int type, std::initializer_list<int> ids, bool visible) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "polygons", type);
        coverage->visible = visible ? 1 : 0;
        std::int32_t polygonId = 0;
        for (const int id : ids) {
            auto atts = std::make_shared<fpolyattrec>();
            atts->soilid = atts->landuseid = id;
            auto *polygon = new fpolyrec(atts);
            polygon->id = ++polygonId;
            polygon->coverage = coverage;
            fpolylisttype &polygons = coverage->polylist;
            polygon->prev = polygons.tail;
            (polygons.tail ? polygons.tail->next : polygons.list) = polygon;
            polygons.tail = polygon;
            ++polygons.numfpolys;
        }
        return coverage;
    }

    static std::vector<std::int32_t> Ids(const std::map<std::int32_t, zyl::displayattribute> &map) {
        std::vector<std::int32_t> ids;
        for (const auto &entry : map)
            ids.push_back(entry.first);
        return ids;
    }
};

TEST_F(SoilLandMapsTest, NewIdsTakeTheReservedColourAndTheirPattern) {
    AddCoverage(2, {45}, true);
    AddCoverage(1, {45}, true);
    EXPECT_TRUE(dpCollectSoilTypeIds());
    EXPECT_TRUE(dpCollectLandUseIds());

    const zyl::displayattribute &soil = dpSoilTypeMap().at(45);
    const zyl::displayattribute &land = dpLandUseMap().at(45);
    EXPECT_EQ(soil.color, grReservedColorRGB(5));
    EXPECT_EQ(land.color, grReservedColorRGB(5));
    EXPECT_EQ(soil.u.kind5.first, 22);
    EXPECT_EQ(land.u.kind5.first, 0);
    EXPECT_EQ(soil.type, zyl::FILL_ATT);
    EXPECT_TRUE(soil.on);
}

TEST_F(SoilLandMapsTest, UserChoicesStayWhileTheIdIsInUseAndUnusedIdsLeave) {
    zyl::coveragerec *coverage = AddCoverage(2, {3, 7}, true);
    dpCollectSoilTypeIds();
    dpSoilTypeMap().at(3).color = zyl::Color4{1, 2, 3, 255};
    coverage->polylist.tail->atts->soilid = 8;

    dpCollectSoilTypeIds();
    EXPECT_EQ(Ids(dpSoilTypeMap()), (std::vector<std::int32_t>{3, 8}));
    EXPECT_EQ(dpSoilTypeMap().at(3).color, (zyl::Color4{1, 2, 3, 255}));
}

TEST_F(SoilLandMapsTest, NegativeIdsAndTheUniversalPolygonNeverEnter) {
    zyl::coveragerec *coverage = AddCoverage(2, {-1, 4}, true);
    coverage->polylist.tail->id = 0;
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {-9999, 6, -1});
    dpCollectSoilTypeIds();
    EXPECT_EQ(Ids(dpSoilTypeMap()), (std::vector<std::int32_t>{6}));
}

TEST_F(SoilLandMapsTest, WithoutSourcesTheMapEmptiesAndNothingIsShown) {
    AddCoverage(2, {5}, true);
    dpCollectSoilTypeIds();
    feDeleteAllCoverages(nullptr);
    AddCoverage(17, {5}, true);

    EXPECT_FALSE(dpCollectSoilTypeIds());
    EXPECT_TRUE(dpSoilTypeMap().empty());
}

// Every source lends its ids; only a shown one makes the result true.
TEST_F(SoilLandMapsTest, TheResultTellsWhetherASourceIsShown) {
    struct Case {
        bool coverageVisible, gridDisplayed;
        bool expected;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        feDeleteAllCoverages(nullptr);
        AddCoverage(2, {1}, c.coverageVisible);
        AddCoverage(1, {1}, c.coverageVisible);
        yvd_test::FillIdGrid(dmSoilTypeGrid(), {2});
        yvd_test::FillIdGrid(dmLandUseGrid(), {2});
        g_soilgroupatt.on = c.gridDisplayed;
        g_displaydemlandusegrids = c.gridDisplayed;

        EXPECT_EQ(dpCollectSoilTypeIds(), c.expected) << c.coverageVisible << c.gridDisplayed;
        EXPECT_EQ(dpCollectLandUseIds(), c.expected) << c.coverageVisible << c.gridDisplayed;
        EXPECT_EQ(Ids(dpSoilTypeMap()), (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(Ids(dpLandUseMap()), (std::vector<std::int32_t>{1, 2}));
    }
}

} // namespace
