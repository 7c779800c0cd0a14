#include "source/Feature/DemCellsAlongSegment.h"

#include "source/terrain/dem/demrecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Five columns and three rows of 10 by 10 cells centred on multiples of 10,
// all active but cell (2, 2).
std::unique_ptr<zyl::dem::demrecord> GridDem() {
    auto dem = std::make_unique<zyl::dem::demrecord>(3, 5, 40, 0, 20, 0, 10, 10, "grid", false);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 3; ++row)
            if (col != 2 || row != 2)
                dem->cells[col][row].SetElevation(float(100 + col + 10 * row));
    return dem;
}

TEST(DemCellsAlongSegment, CellsComeInCrossingOrderAfterTheFirst) {
    const auto dem = GridDem();
    struct Walk {
        const char *name;
        double x1, y1, x2, y2;
        std::vector<DemCellIndex> cells;
    };
    const std::vector<Walk> walks = {
        {"along a row", 0, 10, 40, 10, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"backwards", 31, 12, 9, 8, {{2, 1}, {1, 1}}},
        {"within one cell", 1, 1, 3, 3, {}},
        {"across an inactive cell", 2, 22, 40, 19, {{1, 2}, {3, 2}, {4, 2}}},
        {"diagonal", 0, 0, 20, 14, {{1, 0}, {1, 1}, {2, 1}}},
        {"end outside the DEM", 0, 0, 60, 0, {}},
        {"end in an inactive cell", 0, 20, 20, 20, {}},
    };
    for (const Walk &walk : walks) {
        std::vector<DemCellIndex> cells = {{9, 9}};
        feDemCellsAlongSegment(*dem, walk.x1, walk.y1, walk.x2, walk.y2, cells);
        cells.erase(cells.begin());
        EXPECT_EQ(cells, walk.cells) << walk.name;
    }
}

} // namespace
