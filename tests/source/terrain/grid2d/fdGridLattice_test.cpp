#include "source/terrain/grid2d/fdGridLattice.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

// A frame bound to a grid whose active dataset holds the cell values.
struct BoundLattice {
    BoundLattice(int columns, int rows, const std::vector<float> &values,
                 const std::vector<unsigned char> &flags = {})
        : grid(yvd_test::PlanGrid(columns, rows, 2, 1)) {
        yvd_test::AddGridDataset(*grid, values, flags);
        fdAttachGridFrame(&frame, grid.get(), rows);
    }
    std::unique_ptr<fdgridrecord> grid;
    fdgridframe frame;
};

TEST(fdGridLattice, OneCellGivesEveryPositionItsValue) {
    BoundLattice lattice(1, 1, {4.5f});
    ASSERT_EQ(lattice.frame.latticeRows, 3);
    ASSERT_EQ(lattice.frame.latticeCols, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_FLOAT_EQ(fdLatticeValue(&lattice.frame, r, c), 4.5f) << r << "," << c;
            EXPECT_EQ(fdLatticeIsActive(&lattice.frame, r, c), 1);
        }
    EXPECT_EQ(lattice.frame.elevations, lattice.frame.values);
    EXPECT_EQ(fdLatticeLocation(&lattice.frame, 2, 2), Pt3d(2, 0, 4.5));
}

TEST(fdGridLattice, ALinearRampIsReproducedInsideTheGrid) {
    // Tall enough for the lattice's rows to be shared among threads.
    const int columns = 8;
    const int rows = 130;
    auto ramp = [](const Pt3d &at) { return 3.0 * at.x - 2.0 * at.y + 1; };
    auto grid = yvd_test::PlanGrid(columns, rows, 2, 1);
    std::vector<float> values;
    for (int n = 1; n <= columns * rows; ++n)
        values.push_back(static_cast<float>(ramp(fdGetCellCenter(grid.get(), n))));
    BoundLattice lattice(columns, rows, values);
    const fdgridframe &frame = lattice.frame;
    for (int r = 4; r <= frame.latticeRows - 5; ++r)
        for (int c = 4; c <= frame.latticeCols - 5; ++c)
            EXPECT_NEAR(fdLatticeValue(&frame, r, c), ramp(fdLatticeLocation(&frame, r, c)), 1e-4)
                << r << "," << c;
    // Everywhere, the values stay within the range of the cells.
    for (float value : frame.values) {
        EXPECT_GE(value, frame.rangeMin);
        EXPECT_LE(value, frame.rangeMax);
    }
    // The normals of a plane are one vector.
    const Pt3d normal = frame.normals[5 * frame.latticeCols + 5];
    EXPECT_NEAR(normal.x * 1 + normal.z * 3, 0, 1e-4);
}

TEST(fdGridLattice, StatesFollowTheActiveCells) {
    // 3 x 3 cells, the middle one inactive; then only the top-left one active.
    std::vector<unsigned char> flags(9, 1);
    flags[4] = 0;
    BoundLattice lattice(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, flags);
    fdgridframe &frame = lattice.frame;
    EXPECT_EQ(fdLatticeIsActive(&frame, 3, 3), 0);
    for (const auto &[r, c] : {std::pair{2, 2}, {2, 3}, {3, 2}, {4, 4}})
        EXPECT_EQ(fdLatticeIsActive(&frame, r, c), 1) << r << "," << c;

    for (fdcellrec *cell : lattice.grid->cells)
        cell->active = cell->id == 1;
    frame.values[1 * frame.latticeCols + 1] = 10;
    fdReinitLattice(&frame, lattice.grid.get());
    EXPECT_EQ(fdLatticeIsActive(&frame, 2, 2), 1);
    EXPECT_EQ(fdLatticeIsActive(&frame, 2, 4), 0);
    EXPECT_EQ(fdLatticeIsActive(&frame, 3, 0), 0);
    EXPECT_EQ(fdLatticeIsActive(&frame, 1, 2), 1);
    // A node with one active cell takes its value.
    EXPECT_FLOAT_EQ(fdLatticeValue(&frame, 2, 2), 10);
    EXPECT_EQ(fdLatticeIsActive(&frame, -1, 0), 0);
}

TEST(fdGridLattice, EditingACellRecomputesItsNeighbourhood) {
    std::vector<float> flat(25, 2.0f);
    BoundLattice lattice(5, 5, flat);
    fdgridframe &frame = lattice.frame;
    fdSetCellValue(&frame, 6, 3, 3);
    EXPECT_EQ(fdLatticeIsActive(&frame, 4, 4), 2);
    EXPECT_EQ(fdLatticeIsActive(&frame, 5, 5), 1);
    EXPECT_FLOAT_EQ(fdLatticeValue(&frame, 4, 4), 2);
    fdUpdateDirtyLattice(&frame);
    EXPECT_EQ(fdLatticeIsActive(&frame, 4, 4), 1);
    EXPECT_DOUBLE_EQ(frame.rangeMax, 6);
    EXPECT_GT(fdLatticeValue(&frame, 4, 4), 2);
    EXPECT_LE(fdLatticeValue(&frame, 4, 4), 6);
    EXPECT_DOUBLE_EQ(fdCellValue(&frame, 3, 3), 6);
}

TEST(fdGridLattice, AGridWithoutDatasetsIsSizedButEmpty) {
    auto grid = yvd_test::PlanGrid(2, 3, 1, 1);
    fdgridframe frame;
    fdAttachGridFrame(&frame, grid.get(), 3);
    EXPECT_EQ(frame.latticeRows, 7);
    EXPECT_EQ(frame.latticeCols, 5);
    EXPECT_TRUE(frame.values.empty());
    EXPECT_TRUE(frame.elevations.empty());
    fdResetGridFrame(&frame);
    EXPECT_EQ(frame.grid, nullptr);
}

} // namespace
