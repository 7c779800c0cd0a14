#include "shared/datasets/fdgridrecord.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::unique_ptr<fdgridrecord> CellGrid(int columns, int rows, double elevation) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->ncellsx = columns;
    grid->ncellsy = rows;
    grid->xmax = 10.0 * columns;
    grid->ymax = 10.0 * rows;
    grid->defaultelev = elevation;
    return grid;
}

} // namespace

TEST(fdgridrecord, ANewGridHasItsDefaultsAndItem) {
    auto first = std::make_unique<fdgridrecord>();
    auto second = std::make_unique<fdgridrecord>();
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(first->type, 1);
    EXPECT_EQ(first->iaxis, -2);
    EXPECT_EQ(first->jaxis, 1);
    EXPECT_TRUE(first->visible);
    EXPECT_EQ(first->scalarlist.GetCount(), 0);
    EXPECT_EQ(first->vectorlist.GetCount(), 0);
    ASSERT_NE(first->treeitem, nullptr);
    EXPECT_EQ(first->treeitem->GetKind(), zyl::ETreeItem::TI2DGRID);
    EXPECT_EQ(first->treeitem->GetGrid(), first.get());
    EXPECT_EQ(first->treeitem->GetParent(), ProjectTree::GetModuleRoot(6));
    EXPECT_FALSE(first->SetVisible(false, true));
    EXPECT_FALSE(first->treeitem->IsChecked());
    ASSERT_NE(first->GetCoordSys(), nullptr);
    EXPECT_NE(first->metadata, nullptr);
    EXPECT_EQ(first->contours, nullptr);
}

TEST(fdgridrecord, ExtentsBoundaryAndCellArea) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->xmax = 10;
    grid->ymax = 5;
    grid->zmax = 7;
    Pt3d min, max;
    EXPECT_TRUE(grid->GetExtents(min, max));
    EXPECT_EQ(max, Pt3d(10, 5, 0));
    std::vector<std::vector<Pt3d>> loops = {{Pt3d(1, 1, 1)}, {}};
    EXPECT_TRUE(grid->GetBoundingPoly(loops));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0],
              (std::vector<Pt3d>{Pt3d(0, 0, 0), Pt3d(10, 0, 0), Pt3d(10, 5, 0), Pt3d(0, 5, 0)}));
    grid->xmax = 100;
    grid->ymax = 50;
    grid->ncellsx = 10;
    grid->ncellsy = 5;
    EXPECT_DOUBLE_EQ(grid->GetCellArea(), 100);
    EXPECT_TRUE(grid->HasBoundingPoly());
}

TEST(fdgridrecord, TheElevationDatasetHoldsTheDefaultElevation) {
    auto grid = CellGrid(3, 2, 12.5);
    noBuildGridNodeElevationFunction(grid.get(), 6);
    ASSERT_EQ(grid->scalarlist.GetCount(), 1);
    functionrec *elevation = grid->scalarlist.GetHead();
    // The displayed dataset carries the elevation suffix.
    EXPECT_EQ(elevation->GetNameStd(), "default (elev)");
    EXPECT_EQ(grid->scalarlist.GetDisplayedFunction(), elevation);
    EXPECT_EQ(grid->scalarlist.GetActiveFunction(), elevation);
    EXPECT_TRUE(grid->haselevfunc);
    ASSERT_EQ(elevation->GetNumTimeSteps(), 1);
    EXPECT_EQ(elevation->GetTime(0), 0);
    EXPECT_EQ(elevation->GetTimeStepMin(0), 12.5);
    EXPECT_EQ(elevation->GetTimeStepMax(0), 12.5);
    EXPECT_EQ(elevation->min, 12.5);
    EXPECT_EQ(grid->nodeelevs, std::vector<double>(12, 12.5));
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(elevation->GetValuesAtTime(0, values, flags));
    EXPECT_EQ(values, std::vector<float>(6, 12.5f));

    const std::string firstFile = elevation->path;
    grid->defaultelev = 3;
    noBuildGridNodeElevationFunction(grid.get(), 6);
    EXPECT_EQ(grid->scalarlist.GetCount(), 1);
    EXPECT_EQ(grid->scalarlist.GetHead(), elevation);
    EXPECT_FALSE(std::filesystem::exists(firstFile));
    EXPECT_EQ(elevation->GetNumTimeSteps(), 1);
    EXPECT_EQ(elevation->max, 3);

    grid->type = 0;
    noBuildGridNodeElevationFunction(grid.get(), 1);
    EXPECT_TRUE(grid->nodeelevs.empty());
    ASSERT_TRUE(elevation->GetValuesAtTime(0, values, flags));
    EXPECT_EQ(values.size(), 12u);
}

TEST(fdgridrecord, TheElevationDatasetHasItsContourIntervalsRebuilt) {
    auto grid = CellGrid(2, 2, 1);
    noBuildGridNodeElevationFunction(grid.get(), 6);
    ASSERT_NE(grid->scalarlist.GetHead(), nullptr);
    EXPECT_EQ(grid->scalarlist.GetHead()->contourOptions->values.size(), 20u);
}

TEST(fdgridrecord, AddingANodeDropsTheScalarDatasetsOfABuiltGrid) {
    auto grid = CellGrid(2, 2, 1);
    std::unique_ptr<fdnoderec> node;
    grid->fdNewNode(node);
    EXPECT_FALSE(grid->datasetsreset);
    noBuildGridNodeElevationFunction(grid.get(), 6);
    fnNewFunction(&grid->scalarlist, 109, grid->treeitem, 0);
    const std::string path = grid->scalarlist.GetHead()->path;
    const fdnoderec *made = grid->fdNewNode(node);
    ASSERT_EQ(made, node.get());
    EXPECT_TRUE(node->active);
    EXPECT_EQ(node->id, 0);
    EXPECT_EQ(grid->scalarlist.GetCount(), 0);
    EXPECT_TRUE(grid->datasetsreset);
    EXPECT_FALSE(grid->haselevfunc);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(fdgridrecord, TeardownDeletesTheScalarDatasetsAndTheItem) {
    auto grid = CellGrid(2, 2, 1);
    noBuildGridNodeElevationFunction(grid.get(), 6);
    const std::string path = grid->scalarlist.GetHead()->path;
    functionrec *vector = fnNewFunction(&grid->vectorlist, 2, grid->treeitem, 0);
    FunctionList vectors = grid->vectorlist;
    grid->fdAllocateRecords(1, 0);
    fdcellrec *cell = grid->cells[0];
    EXPECT_NE(cell->fnGetSharedObject(), nullptr);
    EXPECT_EQ(cell->fnGetSharedObject(), cell->cellAtts);
    grid.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ProjectTree::GetModuleRoot(6)->GetFirstChild(), nullptr);
    // The vector datasets stay for their owner to delete; their items went
    // with the grid's.
    EXPECT_EQ(vector->treeItem, nullptr);
    fnDeleteAllFunctions(&vectors);
}

TEST(fdgridrecord, ProjectedGridsOwnTheDisplayProjection) {
    yvd_test::CapturedMessages messages;
    auto grid = std::make_unique<fdgridrecord>();
    EXPECT_FALSE(grid->CheckDisplayProjection());
    grid->coordsys->ChangeCoordSys(yvd_test::Global(yvd_test::kUtm12));
    EXPECT_TRUE(grid->CheckDisplayProjection());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, 3);
    EXPECT_EQ(messages.shown[0].second.substr(0, 28), "The 2D Grid has a projection");
}

TEST(fdgridrecord, TimeSeriesAtTheCellHoldingAPoint) {
    auto grid = CellGrid(2, 2, 0);
    grid->fdAllocateRecords(4, 9);
    for (int n = 1; n <= 4; ++n) {
        grid->cells[n - 1]->i = static_cast<std::int16_t>((n - 1) / 2 + 1);
        grid->cells[n - 1]->j = static_cast<std::int16_t>((n - 1) % 2 + 1);
    }
    // Rows count down from the top (i along -y), columns along x.
    EXPECT_EQ(fdFindCell(grid.get(), 15, 15), grid->cells[1]);
    EXPECT_EQ(fdFindCell(grid.get(), 5, 5), grid->cells[2]);
    EXPECT_EQ(fdFindCell(grid.get(), 25, 5), nullptr);
    functionrec *dataset = fnNewFunction(&grid->scalarlist, 109, grid->treeitem, 0);
    yvd_test::WriteDatasetSteps(*dataset, {{0, {10, 11, 12, 13}, {}}, {1, {20, 21, 22, 23}, {}}});
    fdCurrentGrid = grid.get();
    std::vector<std::pair<double, double>> series;
    dataset->GetTimeSeriesAtPoint(Pt3d(15, 15, 0), series);
    EXPECT_EQ(series, (std::vector<std::pair<double, double>>{{0, 11}, {1, 21}}));
    dataset->GetCellTimeSeries(-5, 5, series);
    EXPECT_TRUE(series.empty());
    fdCurrentGrid = nullptr;
}

namespace {

// A current 2 x 2 cell grid, 20 by 20, with cell and node records and an
// active dataset of one step.
class GridWithRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = CellGrid(2, 2, 7);
        grid->fdAllocateRecords(4, 9);
        for (int n = 1; n <= 4; ++n) {
            grid->cells[n - 1]->i = static_cast<std::int16_t>((n - 1) / 2 + 1);
            grid->cells[n - 1]->j = static_cast<std::int16_t>((n - 1) % 2 + 1);
        }
        fdCurrentGrid = grid.get();
    }
    void TearDown() override {
        fdCurrentGrid = nullptr;
        gnGetMessageHooks() = gnMessageHooks();
    }

    functionrec *Active(const std::vector<float> &values,
                        const std::vector<unsigned char> &flags = {}) {
        functionrec *dataset = fnNewFunction(&grid->scalarlist, 109, grid->treeitem, 0);
        std::FILE *file = fnInitializeBinaryFile(3000, 4, dataset->path);
        fnWriteDataSetInfoToBinaryFile(static_cast<int>(values.size()), 4, grid->id, "z", file);
        timesteprec *step = fniNewFunctionTimeStep(dataset);
        step->offset = fnWriteScalarTimeStepToBinaryFile(static_cast<int>(values.size()), 4,
                                                         flags.empty() ? nullptr : flags.data(),
                                                         values.data(), 0, file);
        std::fclose(file);
        dataset->SetActiveTimeStepIndex(0);
        grid->scalarlist.SetActiveFunction(dataset);
        return dataset;
    }

    std::unique_ptr<fdgridrecord> grid;
};

} // namespace

TEST_F(GridWithRecords, CellValuesCarryToTheNodesAlongTheirSlopes) {
    // Values rise by 1 a unit in x: 5 in the left column, 15 in the right.
    functionrec *dataset = Active({5, 15, 5, 15});
    grid->nodes[8]->active = false;
    noUpdateGridNodeElevations(dataset);
    ASSERT_EQ(grid->nodeelevs.size(), 9u);
    EXPECT_DOUBLE_EQ(grid->nodeelevs[1], 10);
    EXPECT_DOUBLE_EQ(grid->nodeelevs[4], 10);
    // A corner node touches one cell: its value bounds the result.
    EXPECT_DOUBLE_EQ(grid->nodeelevs[0], 5);
    // An inactive node keeps its value.
    EXPECT_DOUBLE_EQ(grid->nodeelevs[8], 7);

    noUpdateGridCellsAndNodes();
    EXPECT_FLOAT_EQ(grid->nodes[4]->value, 10);
}

TEST_F(GridWithRecords, NewNodeElevationsDropTheContours) {
    struct Case {
        int type;
        bool readable;
    };
    for (const Case &c : {Case{1, true}, Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", readable " << c.readable);
        grid->type = c.type;
        functionrec *dataset = Active(std::vector<float>(c.type == 1 ? 4 : 9, 3.0f));
        if (!c.readable)
            dataset->SetActiveTimeStepIndex(-1);
        grid->contours = std::make_unique<ContourListRec>();
        noUpdateGridNodeElevations(dataset);
        EXPECT_EQ(grid->contours == nullptr, c.readable);
    }
}

TEST_F(GridWithRecords, MeshCentredGridsCopyNodeValuesAndCellActivity) {
    grid->type = 0;
    for (auto &node : grid->nodes)
        node->active = false;
    Active({1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 0, 0});
    noUpdateGridNodeElevations(grid->scalarlist.GetActiveFunction());
    EXPECT_EQ(grid->nodeelevs, std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    noUpdateGridCellsAndNodes();
    EXPECT_FALSE(grid->cells[0]->active);
    EXPECT_TRUE(grid->cells[1]->active);
    EXPECT_FALSE(grid->nodes[0]->active);
    EXPECT_TRUE(grid->nodes[1]->active);
    EXPECT_TRUE(grid->nodes[5]->active);
    EXPECT_FALSE(grid->nodes[6]->active);
    EXPECT_EQ(grid->nodes[8]->value, 9);
}

TEST_F(GridWithRecords, EditedElevationsBecomeANamedDataset) {
    noBuildGridNodeElevationFunction(grid.get(), 6);
    for (int n = 0; n < 4; ++n)
        grid->cells[n]->value = static_cast<float>(n + 1);
    grid->cells[3]->active = false;
    gnGetMessageHooks().askText = [](const std::string &, const std::string &, std::string &) {
        return false;
    };
    EXPECT_TRUE(noBuildEditedPlaneGridNodeFunction());
    EXPECT_EQ(grid->scalarlist.GetCount(), 1);

    std::string proposed;
    gnGetMessageHooks().askText = [&proposed](const std::string &title, const std::string &,
                                              std::string &text) {
        EXPECT_EQ(title, "New Dataset Name");
        proposed = text;
        text = "mine";
        return true;
    };
    EXPECT_FALSE(noBuildEditedPlaneGridNodeFunction());
    EXPECT_EQ(proposed, "edited_default (elev)");
    functionrec *edited = grid->scalarlist.GetActiveFunction();
    EXPECT_EQ(edited->GetNameStd(), "mine (elev)");
    EXPECT_EQ(grid->scalarlist.GetDisplayedFunction(), edited);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(edited->GetValuesAtTime(0, values, flags));
    // The inactive cell gives the default elevation.
    EXPECT_EQ(values, std::vector<float>({1, 2, 3, 7}));
    EXPECT_EQ(edited->GetTimeStepMax(0), 7);

    grid->iaxis = -3;
    grid->ncellsz = 2;
    EXPECT_FALSE(noBuildEditedPlaneGridNodeFunction());
    ASSERT_TRUE(grid->scalarlist.GetActiveFunction()->GetValuesAtTime(0, values, flags));
    EXPECT_EQ(values, std::vector<float>(4, 0));
}
