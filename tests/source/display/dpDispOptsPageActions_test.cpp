#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/IdGridFixtures.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

struct AccumulationCase {
    std::array<double, 5> values;
    int count;
};

TEST(AccumulationIntervals, CountEveryValueOfMagnitudeAtLeastAMillionth) {
    const AccumulationCase cases[] = {{{100, 500, 0, 0, 0}, 2},
                                      {{0, 0, 0, 0, 0}, 0},
                                      {{0, 100, 0, 7, 0}, 2},
                                      {{-5, 1e-6, 9e-7, 0, 0}, 2},
                                      {{1, 2, 3, 4, 5}, 5}};
    for (const AccumulationCase &c : cases)
        EXPECT_EQ(dpCountAccumulationIntervals(c.values), c.count) << c.values[0];
}

TEST(DrainageAreaUnits, TheLabelBracketsTheUnitText) {
    const int before = displayAreaUnits;
    displayAreaUnits = 2;
    EXPECT_EQ(dpDrainageAreaUnitsLabel(), "[acres]");
    displayAreaUnits = 1;
    EXPECT_EQ(dpDrainageAreaUnitsLabel(), "[km^2]");
    displayAreaUnits = before;
}

class ContourOptionButtons : public ::testing::Test {
  protected:
    ~ContourOptionButtons() override {
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        cnSetGeneralContourOptions(generalBefore);
    }
    dpRunDatasetContourOptions Recording(bool confirm) {
        return [this, confirm](cnContourOptions &options, bool) {
            shownTitles.push_back(options.title);
            return confirm;
        };
    }

    cnContourOptions generalBefore = *cnGetGeneralContourOptions();
    std::vector<std::string> shownTitles;
};

TEST_F(ContourOptionButtons, WithoutTheirObjectTheyOnlyAnswerAMessage) {
    EXPECT_EQ(dpEditTinContourOptions(Recording(true)),
              "You nust define a TIN before setting its contour options");
    EXPECT_EQ(dpEditDemContourOptions(Recording(true)),
              "You must define a DEM before setting its contour options");
    EXPECT_TRUE(shownTitles.empty());
}

TEST_F(ContourOptionButtons, TheTinDatasetsOwnOptionsAreEditedAndBecomeTheGeneralOnes) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    yvd_test::AddTinLattice(*tin, 3, [](int i, int) { return i; });
    functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
    ASSERT_NE(dataset, nullptr);

    // A dataset without options of its own: nothing opens.
    dataset->contourOptions.reset();
    EXPECT_EQ(dpEditTinContourOptions(Recording(true)), "");
    EXPECT_TRUE(shownTitles.empty());

    dataset->contourOptions = std::make_unique<cnContourOptions>();
    dataset->contourOptions->contourmethod = 1;
    EXPECT_EQ(dpEditTinContourOptions(Recording(false)), "");
    ASSERT_EQ(shownTitles.size(), 1u);
    EXPECT_EQ(shownTitles[0], dataset->GetNameStd() + " Contour Options");
    EXPECT_EQ(cnGetGeneralContourOptions()->contourmethod, generalBefore.contourmethod);

    EXPECT_EQ(dpEditTinContourOptions(Recording(true)), "");
    EXPECT_EQ(cnGetGeneralContourOptions()->contourmethod, 1);
}

TEST_F(ContourOptionButtons, TheDemRecordIsNamedAfterTheActiveDem) {
    auto dem = zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
    zyl::dem::SetActiveDem(dem);
    EXPECT_EQ(dpEditDemContourOptions(Recording(true)), "");
    ASSERT_EQ(shownTitles.size(), 1u);
    EXPECT_EQ(shownTitles[0], dem->GetName() + " Contour Options");
    EXPECT_EQ(cnGetGlobalContourOptions()->name, dem->GetName());
}

TEST_F(ContourOptionButtons, FreeingTheActiveDemsContoursLeavesTheOtherDems) {
    auto first = zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
    auto second = zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
    first->contours = std::make_unique<ContourListRec>();
    second->contours = std::make_unique<ContourListRec>();
    zyl::dem::SetActiveDem(first);
    dpFreeActiveDemContours();
    EXPECT_EQ(first->contours, nullptr);
    EXPECT_NE(second->contours, nullptr);
}

class SoilAndLandUseButtons : public ::testing::Test {
  protected:
    SoilAndLandUseButtons() {
        dpRunSoilTypeDispOptsHook() = [this] { return ++soilRuns > 0; };
        dpRunLandUseDispOptsHook() = [this] { return ++landRuns > 0; };
    }
    ~SoilAndLandUseButtons() override {
        dpRunSoilTypeDispOptsHook() = nullptr;
        dpRunLandUseDispOptsHook() = nullptr;
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        LsLandTable().clear();
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
    }
    int soilRuns = 0;
    int landRuns = 0;
};

TEST_F(SoilAndLandUseButtons, WithoutEntriesTheyAnswerTheirMessagesAndOpenNothing) {
    EXPECT_EQ(dpEditSoilTypeDisplay(), "There are no soil group attributes to display");
    EXPECT_EQ(dpEditLandUseDisplay(), "There are no land use attributes to display");
    EXPECT_EQ(soilRuns + landRuns, 0);
}

TEST_F(SoilAndLandUseButtons, IdsInUseOpenTheDialogsAndLandUsesNeedTheirTableToo) {
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {3, 4});
    yvd_test::FillIdGrid(dmLandUseGrid(), {7});
    EXPECT_EQ(dpEditSoilTypeDisplay(), "");
    EXPECT_EQ(soilRuns, 1);
    EXPECT_EQ(dpEditLandUseDisplay(), "There are no land use attributes to display");
    EXPECT_EQ(landRuns, 0);
    LsLandTable()[7] = std::make_shared<LsLandUse>();
    EXPECT_EQ(dpEditLandUseDisplay(), "");
    EXPECT_EQ(landRuns, 1);
}

} // namespace
