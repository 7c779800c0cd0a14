#include "source/terrain/dem/DemColumns.h"

#include <gtest/gtest.h>

#include <algorithm>

using zyl::dem::DemColumns;

// Small arrays come from the heap, large ones straight from the system:
// both start zeroed and keep their columns apart.
TEST(DemColumns, SmallAndLargeBlocksStartZeroedAndHoldEveryCell) {
    for (const std::int32_t cols : {3, 9000}) {
        const std::int32_t rows = 1001;
        DemColumns<double> grid(cols, rows);
        ASSERT_EQ(grid.NumColumns(), cols);
        EXPECT_TRUE(std::all_of(grid.Values().begin(), grid.Values().end(), [](double v) {
            return v == 0;
        })) << cols;
        grid[cols - 1][rows - 1] = 7;
        grid[1][0] = 5;
        EXPECT_EQ(grid.Values().back(), 7);
        EXPECT_EQ(grid.Values()[static_cast<std::size_t>(rows)], 5);
        DemColumns<double> moved = std::move(grid);
        EXPECT_EQ(moved[cols - 1][rows - 1], 7);
        moved.clear();
        EXPECT_TRUE(moved.empty());
    }
}
