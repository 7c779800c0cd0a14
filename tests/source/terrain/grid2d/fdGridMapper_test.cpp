#include "source/terrain/grid2d/fdGridMapper.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridParams.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

std::vector<float> MappedValues(const fdgridrecord &grid, const std::string &name) {
    for (const functionrec *d = grid.scalarlist.GetHead(); d; d = d->next)
        if (d->GetNameStd() == name) {
            const int count = static_cast<int>(grid.cells.size());
            const std::unique_ptr<float[]> values =
                fnReadStepValues(d, d->activeStep, count, count, nullptr);
            return std::vector<float>(values.get(), values.get() + count);
        }
    return {};
}

// A 4 x 4 source of cells 10 wide over 0 ... 40 whose values are their ids.
class GridToGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<float> ids;
        for (int id = 1; id <= 16; ++id)
            ids.push_back(static_cast<float>(id));
        yvd_test::AddGridDataset(*source, ids);
        name = source->scalarlist.GetHead()->GetNameStd();
    }
    void Map(fdgridrecord &target) {
        fdgridmapper mapper;
        fdNewGridMapper(mapper, source.get(), &target);
        fdMapGridToGrid(mapper);
    }
    std::unique_ptr<fdgridrecord> source = yvd_test::PlanGrid(4, 4, 10, 10);
    std::string name;
};

TEST_F(GridToGrid, CellsBeyondTheSourceAreInactiveWithZero) {
    // 5 x 5 cells of 10 over 0 ... 50: the top row and right column lie outside.
    auto target = yvd_test::PlanGrid(5, 5, 10, 10);
    yvd_test::ShiftPlanGrid(*target, 0, -10);
    Map(*target);
    const std::vector<float> values = MappedValues(*target, name);
    ASSERT_EQ(values.size(), 25u);
    EXPECT_EQ(values[0], 1);
    EXPECT_TRUE(target->cells[0]->active);
    EXPECT_EQ(values[4], 0);
    EXPECT_FALSE(target->cells[4]->active);
    EXPECT_FALSE(target->cells[20]->active);
    EXPECT_EQ(target->scalarlist.GetDisplayedFunction(), target->scalarlist.GetActiveFunction());
}

TEST_F(GridToGrid, ALargerCellAveragesAndASmallerOneCopies) {
    // One cell of 20 from (10, 10): centred on a source node, over the
    // source cells 6, 7, 10 and 11.
    auto coarse = yvd_test::PlanGrid(1, 1, 20, 20);
    yvd_test::ShiftPlanGrid(*coarse, 10, 10);
    Map(*coarse);
    EXPECT_FLOAT_EQ(MappedValues(*coarse, name).at(0), (6 + 7 + 10 + 11) / 4.0f);
    // One cell of 4 inside source cell 7 (x 20 ... 30, y 20 ... 30).
    auto fine = yvd_test::PlanGrid(1, 1, 4, 4);
    yvd_test::ShiftPlanGrid(*fine, 23, 23);
    Map(*fine);
    EXPECT_EQ(MappedValues(*fine, name).at(0), 7);
}

TEST_F(GridToGrid, TheActiveGridIsReplacedWithItsDataCarriedOver) {
    fdgridparams params;
    fdAskGridForGssha(params, 0, false, false);
    params.xEnd = params.yEnd = 40;
    params.numCellsX = params.numCellsY = 4;
    fdSetActiveGrid(fdCreateGrid(params, {}));
    fdgridrecord *old = fdGetActiveGrid();
    // The new top-left cell's centre (10, 30) is a corner of the old cell 5,
    // which holds it: a point on an edge belongs to the smaller position.
    old->cells[4]->active = false;
    params.numCellsX = params.numCellsY = 2;
    ASSERT_TRUE(fdConvertActiveGrid(params));
    const fdgridrecord *made = fdGetActiveGrid();
    ASSERT_NE(made, old);
    EXPECT_EQ(made->cells.size(), 4u);
    EXPECT_FALSE(made->cells[0]->active);
    ASSERT_NE(made->scalarlist.GetDisplayedFunction(), nullptr);
    EXPECT_EQ(made->scalarlist.GetCount(), 1);
    daDelete2DGrid();
}

} // namespace
