#include "source/terrain/dem/DemNodataCells.h"

#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using dem_edit_test::GridDem;
using dem_edit_test::Selected;
using zyl::dem::demrecord;

namespace {

class DemNodataCellsTest : public ::testing::Test {
  protected:
    void SetUp() override { dpClearDisplayFlags(); }
    void TearDown() override { zyl::dem::DeleteAllDems(); }
};

// The enclosure rule scanned to the borders on the cells as they stand.
bool PlainEnclosed(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    const auto active = [&a_dem](std::int32_t c, std::int32_t r) {
        return c >= 0 && r >= 0 && c < a_dem.NumCols() && r < a_dem.NumRows() &&
               a_dem.cells[c][r].IsActive();
    };
    bool above = false, below = false, left = false, right = false;
    for (std::int32_t r = 0; r < a_dem.NumRows(); ++r) {
        (r > a_row ? above : below) |= r != a_row && active(a_col, r);
    }
    for (std::int32_t c = 0; c < a_dem.NumCols(); ++c) {
        (c > a_col ? right : left) |= c != a_col && active(c, a_row);
    }
    return (above && below) || (left && right) ||
           (active(a_col + 1, a_row + 1) && active(a_col - 1, a_row - 1)) ||
           (active(a_col - 1, a_row + 1) && active(a_col + 1, a_row - 1));
}

// The fill done plainly: the rule tested afresh at every cell in scan order.
void PlainFill(const std::shared_ptr<demrecord> &a_dem, bool a_fromMenu) {
    for (std::int32_t c = 0; c < a_dem->NumCols(); ++c) {
        for (std::int32_t r = 0; r < a_dem->NumRows(); ++r) {
            auto &cell = a_dem->cells[c][r];
            if (a_fromMenu && Selected(cell)) {
                if (!cell.IsActive())
                    dmFillNodataCell(a_dem, c, r);
                cell.flags &= static_cast<std::uint8_t>(~zyl::dem::kCellSelected);
            } else if (!cell.IsActive() && PlainEnclosed(*a_dem, c, r)) {
                dmFillNodataCell(a_dem, c, r);
            }
        }
    }
}

std::shared_ptr<demrecord> RandomDem(std::mt19937 &a_random) {
    std::uniform_int_distribution<std::int32_t> size(1, 12);
    const std::int32_t cols = size(a_random), rows = size(a_random);
    auto dem = std::make_shared<demrecord>(rows, cols, cols - 1, 0, rows - 1, 0, 1, 1, "r", false);
    const double density = std::uniform_real_distribution<double>(0.05, 0.9)(a_random);
    std::uniform_real_distribution<double> unit(0, 1);
    for (auto &cell : dem->cells.Values()) {
        if (unit(a_random) < density)
            cell.SetElevation(static_cast<float>(unit(a_random) * 100));
        if (unit(a_random) < 0.2)
            cell.flags |= zyl::dem::kCellSelected;
    }
    return dem;
}

} // namespace

TEST_F(DemNodataCellsTest, FillMatchesThePlainRuleOnRandomDems) {
    std::mt19937 random(20261217);
    for (int trial = 0; trial < 400; ++trial) {
        const bool fromMenu = trial % 2 == 1;
        auto dem = RandomDem(random);
        for (std::int32_t c = 0; c < dem->NumCols(); ++c) {
            for (std::int32_t r = 0; r < dem->NumRows(); ++r) {
                if (!dem->cells[c][r].IsActive()) {
                    ASSERT_EQ(dmIsEnclosedNodataCell(dem, c, r), PlainEnclosed(*dem, c, r));
                }
            }
        }
        auto expected = std::make_shared<demrecord>(dem->NumRows(), dem->NumCols(), 0, 0, 0, 0, 1,
                                                    1, "e", false);
        std::copy(dem->cells.Values().begin(), dem->cells.Values().end(),
                  expected->cells.Values().begin());
        PlainFill(expected, fromMenu);
        dmFillNodataCells(dem, fromMenu);
        for (std::size_t i = 0; i < dem->cells.Values().size(); ++i) {
            ASSERT_EQ(dem->cells.Values()[i].flags, expected->cells.Values()[i].flags)
                << "trial " << trial << " cell " << i;
            ASSERT_EQ(dem->cells.Values()[i].elevation, expected->cells.Values()[i].elevation);
        }
    }
}

TEST_F(DemNodataCellsTest, FillNodataCellWeighsNeighboursByCellDistance) {
    auto dem = GridDem({"4 . .", "2 . 8", ". . 6"});
    dmFillNodataCell(dem, 1, 1);
    const double diagonal = 1 / std::sqrt(2.0);
    const double expected = (4 * diagonal + 2 + 8 + 6 * diagonal) / (2 + 2 * diagonal);
    EXPECT_TRUE(dem->cells[1][1].IsActive());
    EXPECT_EQ(dem->cells[1][1].elevation, static_cast<float>(expected));

    auto lonely = GridDem({". . 5", ". . .", ". . ."});
    lonely->cells[0][0].flags |= zyl::dem::kCellSelected;
    dmFillNodataCell(lonely, 0, 0);
    EXPECT_EQ(lonely->cells[0][0].flags, zyl::dem::kCellSelected);
}

TEST_F(DemNodataCellsTest, FillWorksInScanOrderAndByColumnsRowsAndDiagonals) {
    struct Case {
        std::vector<std::string> rows;
        std::int32_t col, row;
        bool filled;
        float elevation;
    };
    const Case cases[] = {
        // Above and below in its column, nothing in its row.
        {{". 9 .", ". . .", ". 3 ."}, 1, 1, true, 6},
        {{". 9 .", ". . .", ". 3 ."}, 0, 1, false, 0},
        {{". 9 .", ". . .", ". 3 ."}, 2, 1, false, 0},
        // A gap in a row fills from the left, using the cell filled before.
        {{"2 . . 8"}, 1, 0, true, 2},
        {{"2 . . 8"}, 2, 0, true, 5},
        // The last column with active cells to its left only.
        {{"1 2 .", "3 4 ."}, 2, 0, false, 0},
        {{"1 2 .", "3 4 ."}, 2, 1, false, 0},
        // Diagonal ends, adjacent only.
        {{". . 6", ". . .", "2 . ."}, 1, 1, true, 4},
        {{". . . 6", ". . . .", ". . . .", "2 . . ."}, 1, 1, false, 0},
    };
    for (const auto &test : cases) {
        auto dem = GridDem(test.rows);
        dmFillNodataCells(dem, false);
        const auto &cell = dem->cells[test.col][test.row];
        EXPECT_EQ(cell.IsActive(), test.filled) << test.rows[0] << " " << test.col << test.row;
        if (test.filled) {
            EXPECT_FLOAT_EQ(cell.elevation, test.elevation) << test.rows[0];
        }
    }
    EXPECT_TRUE(dpGetDisplayFlag(96));
}

TEST_F(DemNodataCellsTest, FromTheMenuSelectedCellsFillWhateverEnclosesThem) {
    auto dem = GridDem({"1 2 .* .", "3 4 . .", ". . . .*"});
    dmFillNodataCells(dem, true);
    const auto &selected = dem->cells[2][2];
    ASSERT_TRUE(selected.IsActive());
    const double diagonal = 1 / std::sqrt(2.0);
    EXPECT_FLOAT_EQ(selected.elevation, static_cast<float>((2 + 4 * diagonal) / (1 + diagonal)));
    EXPECT_FALSE(Selected(selected));
    EXPECT_FALSE(dem->cells[2][1].IsActive());
    // No active cell in its window: stays NODATA, unselected.
    EXPECT_EQ(dem->cells[3][0].flags, 0);
}

TEST_F(DemNodataCellsTest, SetSelectedCellsNodataKeepsElevationsForALaterFill) {
    auto dem = zyl::dem::AddDem(GridDem({"1 2 3", "4 50* 6", "7 8 9*"}), false);
    zyl::dem::SetActiveDem(dem);
    dem->cells[1][1].flags |= 16;
    dmSetSelectedCellsNodata();
    EXPECT_EQ(dem->cells[1][1].flags, 0);
    EXPECT_EQ(dem->cells[1][1].elevation, 50);
    EXPECT_EQ(dem->cells[2][0].flags, 0);
    EXPECT_EQ(dem->cells[2][0].elevation, 9);
    EXPECT_EQ(dem->cells[0][0].flags, zyl::dem::kCellActive);
    EXPECT_TRUE(dpGetDisplayFlag(96));

    dmFillNodataCells(dem, false);
    const double d = 1 / std::sqrt(2.0);
    const double centre = (2 + 4 + 6 + 8 + (1 + 3 + 7) * d) / (4 + 3 * d);
    EXPECT_FLOAT_EQ(dem->cells[1][1].elevation, static_cast<float>(centre));
}

TEST_F(DemNodataCellsTest, NothingSelectedChangesNothing) {
    auto dem = zyl::dem::AddDem(GridDem({"1 .", "3 4"}), false);
    zyl::dem::SetActiveDem(dem);
    dmSetSelectedCellsNodata();
    EXPECT_FALSE(dpGetDisplayFlag(96));
    EXPECT_EQ(dem->cells[1][0].flags, zyl::dem::kCellActive);
}
