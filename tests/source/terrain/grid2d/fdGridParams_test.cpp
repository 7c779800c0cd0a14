#include "source/terrain/grid2d/fdGridParams.h"

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/CapturedMessages.h"
#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(fdGridParams, WithoutDataTheDefaultBoxAndNoQuestion) {
    yvd_test::CapturedMessages messages(true);
    fdgridparams params;
    params.xSteps = {1, 2};
    fdAskGridForGssha(params, 0, true, false);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_FALSE(params.forGssha);
    EXPECT_TRUE(params.xSteps.empty());
    EXPECT_EQ(std::vector<double>({params.xBegin, params.xEnd, params.yBegin, params.yEnd,
                                   params.zBegin, params.zEnd}),
              std::vector<double>({0, 100, 0, 100, 0, 40}));
    EXPECT_EQ(std::pair(params.numCellsX, params.numCellsY), std::pair(10, 10));
    EXPECT_EQ(std::pair(params.xSizeMode, params.planeValue), std::pair(0, 1.0));
}

TEST(fdGridParams, AnExistingGridIsAskedAboutGssha) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->xmin = 5;
    grid->xmax = 95;
    grid->ymax = 40;
    grid->defaultelev = 7;
    fdCurrentGrid = grid.get();
    {
        yvd_test::CapturedMessages messages(true);
        fdgridparams params;
        fdAskGridForGssha(params, 0, true, false);
        EXPECT_EQ(messages.asked,
                  std::vector<std::string>({"Are you creating a grid to use in GSSHA?"}));
        EXPECT_TRUE(params.forGssha);
        EXPECT_EQ(std::pair(params.xSizeMode, params.ySizeMode), std::pair(1, 1));
        EXPECT_EQ(std::pair(params.xBegin, params.xEnd), std::pair(5.0, 95.0));
        EXPECT_EQ(params.planeValue, 1.0);
        fdAskGridForGssha(params, 2, true, false);
        EXPECT_EQ(params.planeValue, 7.0);
        EXPECT_FALSE(params.forGssha);
    }
    fdCurrentGrid = nullptr;
}

TEST(fdGridParams, BiasChecksShowEachFailure) {
    struct Case {
        double bias, base, limit;
        std::vector<std::string> messages;
    };
    const std::string greater = "For a bias in the X-dimension of 1.0 or greater, the base cell "
                                "size must be smaller than ";
    const std::string less = "For a bias in the X-dimension less than 1.0, the ";
    for (const Case &c : std::vector<Case>{
             {1.0, 10, 50, {}},
             {1.0,
              60,
              50,
              {greater + "half the overall length.", greater + "the limit cell size."}},
             {0.5,
              120,
              130,
              {less + "base cell size must be smaller than the overall length.",
               less + "base cell size must be larger than the limit cell size."}},
             {0.5, 10, 0, {less + "limit cell size must be greater than zero."}},
             {1.2, 0, 50, {"The base cell size in the X-dimension must be greater than zero."}},
         }) {
        yvd_test::CapturedMessages messages;
        EXPECT_EQ(fdiCheckBias("X", 0, 100, c.bias, c.base, c.limit), c.messages.empty());
        EXPECT_EQ(messages.Texts(), c.messages) << c.bias << " " << c.base << " " << c.limit;
    }
}

TEST(fdGridParams, ValidationRunsEveryCheck) {
    yvd_test::CapturedMessages messages;
    fdgridparams params;
    params.xBegin = 10;
    params.xEnd = 0;
    params.yEnd = 100;
    params.xSizeMode = 1;
    params.baseSizeX = 1;
    EXPECT_FALSE(fdValidateGridParams(params));
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>({"The beginning X-value should be less than the end X-value."}));
}

TEST(fdGridParams, GsshaGridsNeedMetersAndSquareCells) {
    yvd_test::CapturedMessages messages;
    fdgridparams params;
    params.forGssha = true;
    params.xEnd = 95;
    params.yEnd = 42;
    params.xSizeMode = 1;
    params.baseSizeX = 10;
    const zyl::LaCoordinateSystem saved = zyl::LaLatlon::CurrentCoordSys();
    LaGetLatlon().SetCurrentCoordSys(
        yvd_test::Global(GmMakeProjection(GM_PRJ_UTM, 23, GM_PRJ_UNIT_US_FEET, {})));
    EXPECT_FALSE(fdValidateGridParams(params));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].substr(0, 47), "When creating a 2D grid for use in GSSHA, your ");
    EXPECT_EQ(params.xEnd, 95);
    LaGetLatlon().SetCurrentCoordSys(
        yvd_test::Global(GmMakeProjection(GM_PRJ_UTM, 23, GM_PRJ_UNIT_METERS, {})));
    EXPECT_TRUE(fdValidateGridParams(params));
    LaGetLatlon().SetCurrentCoordSys(saved);
    EXPECT_EQ(params.xEnd, 100);
    EXPECT_EQ(params.numCellsY, 5);
    EXPECT_EQ(params.yEnd, 50);
    EXPECT_EQ(std::pair(params.baseSizeY, params.limitSizeY), std::pair(10.0, 11.0));
    EXPECT_EQ(params.ySizeMode, 1);
}

} // namespace
