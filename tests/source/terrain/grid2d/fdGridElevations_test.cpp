#include "source/terrain/grid2d/fdGridElevations.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FeatureCoverage.h"
#include "support/TestFiles.h"
#include "support/TinFixtures.h"

#include "../dem/DemEditGrids.h"
#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::vector<float> ActiveValues(const fdgridrecord &grid) {
    const functionrec *dataset = grid.scalarlist.GetActiveFunction();
    const int count = static_cast<int>(grid.cells.size());
    const std::unique_ptr<float[]> values =
        fnReadStepValues(dataset, dataset->activeStep, count, count, nullptr);
    return std::vector<float>(values.get(), values.get() + count);
}

TEST(fdGridElevations, CellsOutsideTheDemAndInactiveCellsHoldZero) {
    // DEM cell centres 100 ... 120 by 200 ... 220, z = x + y.
    auto dem = zyl::dem::AddDem(
        dem_edit_test::GridDem({"320 330 340", "310 320 330", "300 310 320"}), false);
    zyl::dem::SetActiveDem(dem);
    // Centres at x 100, 110, 120 (inside) and 145 (outside), y 210.
    auto grid = yvd_test::PlanGrid(4, 1, 10, 20);
    yvd_test::ShiftPlanGrid(*grid, 95, 200);
    grid->xcoords.back() = grid->xmax = 165;
    grid->cells[1]->active = false;
    yvd_test::AddGridDataset(*grid, {1, 2, 3, 4});
    ASSERT_TRUE(fdInterpolateDemElevations(grid.get(), false));
    const functionrec *made = grid->scalarlist.GetActiveFunction();
    EXPECT_EQ(made->GetNameStd(), "DEM Elevations (elev)");
    EXPECT_EQ(grid->scalarlist.GetDisplayedFunction(), made);
    const std::vector<float> values = ActiveValues(*grid);
    EXPECT_EQ(values, std::vector<float>({310, 0, 330, 0}));
    EXPECT_EQ(made->min, 0);
    EXPECT_EQ(made->max, 330);

    // Only the selected cell changes; the rest keep the displayed values.
    grid->cells[0]->selected = true;
    zyl::dem::DeleteAllDems();
    EXPECT_FALSE(fdInterpolateDemElevations(grid.get(), true));
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem_edit_test::GridDem({"1 1 1"}), false));
    ASSERT_TRUE(fdInterpolateDemElevations(grid.get(), true));
    const std::vector<float> kept = ActiveValues(*grid);
    EXPECT_EQ(kept[0], 0) << "outside the new DEM";
    EXPECT_EQ(kept[2], 330);
    zyl::dem::DeleteAllDems();
}

TEST(fdGridElevations, ATinPlaneIsReproducedAndOutsideIsZero) {
    tinrecord *tin = tnNewActiveTin();
    ASSERT_NE(tin, nullptr);
    std::vector<Pt3d> corners = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {20, 20}};
    for (Pt3d &p : corners)
        p.z = p.x + 2 * p.y;
    const auto vertices = yvd_test::AddTinVertices(*tin, corners);
    yvd_test::AddTinTriangles(*tin, vertices, {{0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {3, 4, 0}});
    auto grid = yvd_test::PlanGrid(5, 4, 10, 10);
    yvd_test::AddGridDataset(*grid, std::vector<float>(20, 7.0f));
    ASSERT_TRUE(fdInterpolateTinElevations(grid.get(), false, true));
    const functionrec *made = grid->scalarlist.GetActiveFunction();
    // It took the displayed dataset's name and place.
    EXPECT_EQ(made->GetNameStd(), "new_dataset (elev)");
    EXPECT_EQ(grid->scalarlist.GetCount(), 1);
    const std::vector<float> values = ActiveValues(*grid);
    EXPECT_NEAR(values[0], 5 + 2 * 35, 1e-3);
    EXPECT_NEAR(values[13], 35 + 2 * 15, 1e-3);
    EXPECT_EQ(values[4], 0);
    tnDeleteTin(tin, tnTinList());
}

TEST(fdGridElevations, ArcElevationsAtTheMiddleOfEachCellsPiece) {
    auto grid = yvd_test::PlanGrid(4, 1, 10, 10);
    yvd_test::FeatureCoverage coverage;
    const farcrec *arc = coverage.Arc({{5, 5, 0}, {35, 5, 30}});
    ASSERT_TRUE(fdSetArcValuesToCells(grid.get(), arc, 1));
    std::vector<float> values;
    for (const fdcellrec *cell : grid->cells)
        values.push_back(cell->value);
    EXPECT_EQ(values, std::vector<float>({3.5f, 11, 21, 28.5f}));

    std::vector<fdcellrec *> cells;
    std::map<int, double> lengths;
    fdGetArcCellLengths(grid.get(), {arc}, cells, lengths);
    std::vector<int> ids;
    for (const fdcellrec *cell : cells)
        ids.push_back(cell->id);
    EXPECT_EQ(ids, std::vector<int>({4, 3, 2, 1}));
    ASSERT_EQ(lengths.size(), 4u);
    for (const auto &[id, length] : {std::pair{1, 5.0}, {2, 10.0}, {3, 10.0}, {4, 5.0}})
        EXPECT_NEAR(lengths[id], length, 1e-9) << id;
}

TEST(fdGridElevations, TheArcCellsFileListsEachCellsLength) {
    auto grid = yvd_test::PlanGrid(4, 1, 10, 10);
    yvd_test::FeatureCoverage coverage;
    const farcrec *arc = coverage.Arc({{5, 5, 0}, {25, 5, 0}});
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "cells.txt").string();
    std::string proposed;
    gnGetMessageHooks().askSaveFile = [&](const std::string &title, const std::string &,
                                          std::string &name) {
        EXPECT_EQ(title, "Select a text File for writing");
        proposed = name;
        name = path;
        return true;
    };
    EXPECT_TRUE(fdWriteArcCellsFile(grid.get(), arc));
    EXPECT_EQ(proposed, "data.txt");
    std::ifstream written(path);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), "1 3 5\n1 2 10\n1 1 5\n");
    gnGetMessageHooks().askSaveFile = [](const std::string &, const std::string &, std::string &) {
        return false;
    };
    EXPECT_FALSE(fdWriteArcCellsFile(grid.get(), arc));
    gnGetMessageHooks() = gnMessageHooks();
}

} // namespace
