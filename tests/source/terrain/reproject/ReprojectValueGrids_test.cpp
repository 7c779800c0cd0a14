#include "source/terrain/reproject/ReprojectValueGrids.h"

#include "ReprojectFixtures.h"

namespace {

using yvd_test::kFootInMetres;
using yvd_test::LocalSystem;

class ReprojectValueGridTest : public yvd_test::ReprojectionTest {
  public:
    // cols x rows cells at spacing 10 from the origin, each valued 7.
    static ClassGrid MakeGrid(int a_cols, int a_rows) {
        return {{a_cols, a_rows, 0, 10.0 * (a_cols - 1), 0, 10.0 * (a_rows - 1), 10, 10},
                std::vector<std::vector<int>>(a_cols, std::vector<int>(a_rows, 7))};
    }
};

TEST_F(ReprojectValueGridTest, ProgressShowsOnlyAbove500Cells) {
    const std::string fill = "Filling Landuse ZY_NODATA cells...";
    for (const auto &[cols, texts] :
         {std::pair{20, std::vector{fill}},
          std::pair{21,
                    std::vector<std::string>{"Performing land use grid reprojections...", fill}}}) {
        statusTexts.clear();
        dmLandUseGrid() = MakeGrid(cols, 25);
        ReprojectLandUseGrid(LocalSystem(GM_PRJ_UNIT_US_FEET), LocalSystem(GM_PRJ_UNIT_METERS));
        EXPECT_EQ(statusTexts, texts) << cols;
        EXPECT_EQ(dmLandUseGrid().numCols, cols);
        EXPECT_EQ(dmLandUseGrid().numRows, 25);
    }
}

TEST_F(ReprojectValueGridTest, NoDataCellsAreNotCarriedAndOnlyEnclosedOnesAreFilled) {
    ClassGrid grid = MakeGrid(3, 3);
    grid.values[1][1] = -1;
    grid.values[0][2] = -5;
    grid.values[2][0] = 4;
    dmSoilTypeGrid() = grid;
    ReprojectSoilTypeGrid(LocalSystem(GM_PRJ_UNIT_US_FEET), LocalSystem(GM_PRJ_UNIT_METERS));
    const ClassGrid &converted = dmSoilTypeGrid();
    EXPECT_NEAR(converted.dx, 10 * kFootInMetres, 1e-9);
    EXPECT_NEAR(converted.yMax, 20 * kFootInMetres, 1e-9);
    EXPECT_EQ(converted.values,
              (std::vector<std::vector<int>>{{7, 7, -9999}, {7, 7, 7}, {4, 7, 7}}));
}

TEST_F(ReprojectValueGridTest, CornersThatCannotBeConvertedLeaveTheGrid) {
    dmRainfallGrid() = {{2, 2, 0, 10, 0, 10, 10, 10}, {{1.5, 2.5}, {3.5, 4.5}}};
    ReprojectRainfallGrid(LocalSystem(GM_PRJ_UNIT_US_FEET), yvd_test::Geographic());
    EXPECT_EQ(dmRainfallGrid().xMax, 10);
    EXPECT_EQ(dmRainfallGrid().values[1][1], 4.5);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error transforming rainfall grid data. Please make sure "
                                        "that the projections chosen are correct."}));
}

TEST_F(ReprojectValueGridTest, ObjectConversionStartsFromTheDisplaySystem) {
    ReprojectRainfallGridObject();
    EXPECT_TRUE(dialogCalls.empty());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is nothing to reproject."}));

    dmLandUseGrid() = MakeGrid(2, 2);
    ReprojectLandUseGridObject();
    ASSERT_EQ(dialogCalls.size(), 1u);
    EXPECT_FALSE(dialogCalls[0].wholeProject);
    EXPECT_EQ(dialogCalls[0].from, LocalSystem(GM_PRJ_UNIT_US_FEET));
    EXPECT_NEAR(dmLandUseGrid().xMax, 10 * kFootInMetres, 1e-9);
}

} // namespace
