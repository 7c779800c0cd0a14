#include "source/Feature/fnIsValueActive.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include <gtest/gtest.h>

TEST(ValueActivity, OwnFlagsForPointsAndCellsAndAnyCellAroundANode) {
    fdgridrecord grid;
    grid.ncellsx = grid.ncellsy = 2;
    grid.fdAllocateRecords(4, 9);
    fdCurrentGrid = &grid;
    // Only the top-left cell is active; node 1 touches it alone, node 5
    // touches all four cells, node 9 only the inactive bottom-right one.
    const unsigned char flags[] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        int module;
        int gridType;
        int index;
        bool active;
    } cases[] = {
        {0, 0, 0, true},  {0, 0, 1, false}, {7, 0, 0, true},  {7, 0, 3, false},
        {6, 1, 0, true},  {6, 1, 3, false}, {6, 0, 0, true},  {6, 0, 4, true},
        {6, 0, 8, false}, {1, 0, 0, false}, {2, 0, 0, false},
    };
    for (const auto &c : cases) {
        grid.type = c.gridType;
        EXPECT_EQ(fnIsValueActive(c.index, flags, c.module), c.active)
            << c.module << " " << c.gridType << " " << c.index;
        const std::string held(reinterpret_cast<const char *>(flags), sizeof flags);
        EXPECT_EQ(fnIsVectorValueActive(c.index, held, c.module), c.active);
    }
    fdCurrentGrid = nullptr;
}
