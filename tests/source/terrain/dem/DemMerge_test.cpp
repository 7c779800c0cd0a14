#include "source/terrain/dem/DemMerge.h"

#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <gtest/gtest.h>

using zyl::dem::demrecord;

namespace {

// A DEM of the spacing over 0 .. 60 x 0 .. 30 (centres), every cell at
// a_elevation except where a_hole says.
std::shared_ptr<demrecord> Grid(double spacing, float elevation, const std::string &name) {
    const int cols = static_cast<int>(60 / spacing) + 1, rows = static_cast<int>(30 / spacing) + 1;
    auto dem = std::make_shared<demrecord>(rows, cols, 60, 0, 30, 0, spacing, spacing, name, false);
    for (auto &cell : dem->cells.Values())
        cell.SetElevation(elevation);
    return dem;
}

} // namespace

TEST(DemMerge, FinestDemWinsWhereItHasData) {
    auto coarse = Grid(30, 300, "coarse");
    auto fine = Grid(10, 100, "fine");
    // The fine DEM has no data on its eastern half.
    for (int c = 4; c < fine->NumCols(); ++c)
        for (int r = 0; r < fine->NumRows(); ++r)
            fine->cells[c][r].flags = 0;
    const std::vector<std::shared_ptr<demrecord>> inputs{coarse, fine};
    EXPECT_EQ(dmiMergeProposedCellSize(inputs), 10);
    const auto merged = dmiMergeDemsAtCellSize(inputs, 10, true);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->NumCols(), 7);
    EXPECT_EQ(merged->NumRows(), 4);
    EXPECT_EQ(merged->GetName(), "coarse, fine (Merged)");
    EXPECT_EQ(merged->cells[0][0].elevation, 100);
    EXPECT_EQ(merged->cells[3][3].elevation, 100);
    EXPECT_EQ(merged->cells[6][0].elevation, 300);
    EXPECT_EQ(zyl::dem::GetActiveDem(), merged);
    zyl::dem::DeleteAllDems();
}

TEST(DemMerge, MergingADemWithItselfKeepsItsCells) {
    auto dem = Grid(10, 0, "d");
    for (int c = 0; c < dem->NumCols(); ++c)
        for (int r = 0; r < dem->NumRows(); ++r)
            dem->cells[c][r].elevation = static_cast<float>(c * 10 + r);
    dem->cells[2][1].flags = 0;
    const auto merged = dmiMergeDemsAtCellSize({dem, dem}, 10, false);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
    for (int c = 0; c < dem->NumCols(); ++c)
        for (int r = 0; r < dem->NumRows(); ++r) {
            EXPECT_EQ(merged->cells[c][r].IsActive(), dem->cells[c][r].IsActive());
            if (dem->cells[c][r].IsActive()) {
                EXPECT_EQ(merged->cells[c][r].elevation, dem->cells[c][r].elevation);
            }
        }
    EXPECT_EQ(dmiMergeDemsAtCellSize({}, 10, false), nullptr);
}
