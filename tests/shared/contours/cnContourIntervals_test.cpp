#include "shared/contours/cnContourIntervals.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An active TIN of ten vertices in the TIN module; its datasets go at the end.
class TinOfTenVertices : public ::testing::Test {
  protected:
    void SetUp() override {
        tin.treeItem = tinItem.get();
        tin.vertices.count = 10;
        tinItem->SetVertices(&tin.vertices);
        tnActivateTin(&tin);
        frameCurrentModuleHook() = [] { return 0; };
    }
    void TearDown() override {
        tnActivateTin(nullptr);
        fnDeleteAllFunctions(&tin.vertices.scalarDatasets);
        frameCurrentModuleHook() = nullptr;
    }

    tinrecord tin;
    std::unique_ptr<ETreeItemTIN> tinItem = std::make_unique<ETreeItemTIN>(&tin);
};

} // namespace

TEST(ContourIntervals, LogScaleGivesPowersOfTen) {
    struct Case {
        int method;
        double low, high;
        std::vector<double> values;
    };
    for (const Case &c :
         {Case{0, 5, 2000, {1, 10, 100, 1000}}, Case{1, 5, 2000, {1, 10, 100, 1000, 10000}},
          Case{0, -2000, -5, {-1000, -100, -10, -1}}, Case{0, 100, 1000, {100}},
          Case{0, 10, 10, {10}}}) {
        cnContourOptions options;
        options.contourmethod = c.method;
        int count = 7;
        EXPECT_TRUE(cnPopulateContourValues(options, 2, count, c.low, c.high));
        EXPECT_EQ(options.values, c.values) << c.low << ".." << c.high;
        EXPECT_EQ(count, 7);
        EXPECT_EQ(options.numinterval, 20);
    }
    // A range that reaches zero has no powers of ten and changes nothing.
    cnContourOptions options;
    options.values = {3};
    int count = 2;
    EXPECT_FALSE(cnPopulateContourValues(options, 2, count, -1, 5));
    EXPECT_EQ(options.values, std::vector<double>({3}));
}

TEST_F(TinOfTenVertices, QuantilesOfTheActiveDataset) {
    const float values[] = {7, 3, 10, 1, 5, 9, 2, 8, 4, 6};
    ASSERT_NE(fnNewFunctionToScalarList(&tin.vertices.scalarDatasets, 0, "depth", values, 10, 10, 1,
                                        10, nullptr, nullptr, 109),
              nullptr);
    cnContourOptions options;
    int count = 2;
    ASSERT_TRUE(cnPopulateContourValues(options, 3, count, 0, 0));
    EXPECT_EQ(options.values, std::vector<double>({3, 8}));
    // The fill's third index lies past the end and takes the largest value.
    options.contourmethod = 1;
    ASSERT_TRUE(cnPopulateContourValues(options, 3, count, 0, 0));
    EXPECT_EQ(options.values, std::vector<double>({1, 6, 10}));
}

TEST_F(TinOfTenVertices, QuantilesWithoutADatasetAreAnError) {
    yvd_test::CapturedMessages messages;
    cnContourOptions options;
    options.values = {4};
    int count = 2;
    EXPECT_FALSE(cnPopulateContourValues(options, 3, count, 0, 0));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>({"Quantile method failed due to a lack of scalar data."}));
    EXPECT_EQ(options.values, std::vector<double>({4}));
}

TEST(ContourIntervals, BoldLevelsAreEveryNthFromTheStart) {
    cnContourOptions options;
    options.bold = true;
    options.boldevery = 5;
    options.boldstart = 2;
    std::vector<int> bold;
    for (int i = 0; i < 12; ++i)
        if (cnIsBoldLevel(options, i))
            bold.push_back(i);
    EXPECT_EQ(bold, std::vector<int>({1, 6, 11}));
    options.boldstart = 1;
    EXPECT_TRUE(cnIsBoldLevel(options, 0));
    EXPECT_TRUE(cnIsBoldLevel(options, 5));
    EXPECT_FALSE(cnIsBoldLevel(options, 4));
    // A step below 1 cannot divide: every level is bold then.
    options.boldevery = 0;
    EXPECT_TRUE(cnIsBoldLevel(options, 3));
    options.bold = false;
    EXPECT_FALSE(cnIsBoldLevel(options, 0));
}

TEST(ContourIntervals, RefreshSpreadsLevelsUnlessTheyAreTheUsers) {
    cnContourOptions options;
    options.datamin = 0;
    options.datamax = 100;
    options.numinterval = 4;
    cnContourTolerance = 7;
    options.intervaltype = 2;
    options.values = {1, 2};
    cnUpdateContourIntervals(&options);
    EXPECT_EQ(options.values, std::vector<double>({1, 2}));
    EXPECT_EQ(cnContourTolerance, 7);

    options.intervaltype = 0;
    cnUpdateContourIntervals(&options);
    EXPECT_EQ(options.values.size(), 4u);
    EXPECT_DOUBLE_EQ(cnContourTolerance, 100 / 1e9);

    options.intervaltype = 1;
    options.specifiedinterval = 25;
    cnUpdateContourIntervals(&options);
    EXPECT_EQ(options.values, std::vector<double>({12.5, 37.5, 62.5, 87.5}));
}

TEST(ContourIntervals, TheDemRecordTakesTheActiveDemsRange) {
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 40"}), false));
    cnContourOptions &dem = *cnGetGlobalContourOptions();
    cnContourOptions other;
    for (cnContourOptions *options : {&dem, &other}) {
        options->numinterval = 3;
        cnUpdateContourIntervals(options);
    }
    EXPECT_EQ(dem.datamin, 1);
    EXPECT_EQ(dem.datamax, 40);
    EXPECT_EQ(other.datamax, 0);
    zyl::dem::DeleteAllDems();
    cnSetGlobalContourOptions(nullptr);
}
