#include "source/terrain/dem/DemServices.h"

#include "source/terrain/dem/DemList.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zyl::dem;

namespace {

class DemServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dem = AddDem(std::make_shared<demrecord>(3, 3, 20, 0, 20, 0, 10, 10, "s", false), false);
        SetActiveDem(dem);
    }
    void TearDown() override { DeleteAllDems(); }
    std::shared_ptr<demrecord> dem;
};

} // namespace

TEST_F(DemServicesTest, ElevationRangesOverActiveCells) {
    EXPECT_EQ(dmGetElevationRange().min, 0);
    EXPECT_EQ(dmGetElevationRange().max, 0);
    DemElevationRange selected;
    EXPECT_FALSE(dmGetSelectedElevationRange(selected));
    EXPECT_EQ(selected.min, std::numeric_limits<double>::max());
    dem->cells[0][0].SetElevation(-4);
    dem->cells[2][1].SetElevation(9);
    dem->cells[1][1].elevation = 100; // inactive, ignored
    dem->cells[2][1].flags |= kCellSelected;
    EXPECT_EQ(dmGetElevationRange().min, -4);
    EXPECT_EQ(dmGetElevationRange().max, 9);
    ASSERT_TRUE(dmGetSelectedElevationRange(selected));
    EXPECT_EQ(selected.min, 9);
    EXPECT_EQ(selected.max, 9);
}

TEST_F(DemServicesTest, ElevationAtPointAndNearestCell) {
    EXPECT_TRUE(dmDemElevationAtPoint(0, 0, 3).noValue);
    EXPECT_EQ(dmDemElevationAtPoint(0, 0, 3).z, 3);
    EXPECT_EQ(dmFindNearestActiveCell(0, 0).col, -1);
    dem->cells[1][1].SetElevation(6);
    dem->cells[2][2].SetElevation(8);
    const auto at = dmDemElevationAtPoint(10, 10, 3);
    EXPECT_FALSE(at.noValue);
    EXPECT_EQ(at.z, 6);
    const auto nearest = dmFindNearestActiveCell(14, 14);
    EXPECT_EQ(nearest.col, 1);
    EXPECT_EQ(nearest.row, 1);
    EXPECT_NEAR(nearest.distance, std::hypot(4, 4), 1e-12);
    // A tie keeps the first found: column 1 before column 2.
    EXPECT_EQ(dmFindNearestActiveCell(15, 15).col, 1);
}

TEST(DemServices, PlainGrids) {
    const auto hit = dmFindCellInGrid(10, 10, 0, 0, 25, 4, 4, 2);
    EXPECT_EQ(hit.col, 3);
    EXPECT_EQ(hit.row, 0);
    EXPECT_EQ(dmFindCellInGrid(10, 10, 0, 0, 25, 15, 4, 2).row, -1);

    double col0[] = {10, -9999}, col1[] = {-9999, -9999};
    const double *columns[] = {col0, col1};
    const DemValueGrid<double> grid{columns, 2, 2, 0, 0, 10, 10};
    EXPECT_DOUBLE_EQ(dmInterpolateRealGrid(0, 0, 5, 5, grid, -9999), 10);
    // All four missing: the centre's own stored value.
    EXPECT_DOUBLE_EQ(dmInterpolateRealGrid(1, 1, 10, 10, grid, -9999), -9999);

    std::int32_t icol0[] = {1, 3}, icol1[] = {-1, -1};
    const std::int32_t *icolumns[] = {icol0, icol1};
    const DemValueGrid<std::int32_t> igrid{icolumns, 2, 2, 0, 0, 10, 10};
    EXPECT_DOUBLE_EQ(dmInterpolateIntGrid(0, 0, 0, 5, igrid, -1), 2);
}
