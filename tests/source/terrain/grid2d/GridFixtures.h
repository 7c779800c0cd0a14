#pragma once

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace yvd_test {

// A grid of `columns` by `rows` cells of the given size from (0, 0), with its
// records numbered along its i and j axes.
inline std::unique_ptr<fdgridrecord> PlanGrid(int columns, int rows, double width, double height,
                                              int iaxis = -2, int jaxis = 1) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->iaxis = iaxis;
    grid->jaxis = jaxis;
    grid->ncellsx = columns;
    grid->ncellsy = rows;
    grid->xmax = columns * width;
    grid->ymax = rows * height;
    for (int t = 0; t <= columns; ++t)
        grid->xcoords.push_back(t * width);
    for (int t = 0; t <= rows; ++t)
        grid->ycoords.push_back(t * height);
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid.get(), first, second);
    grid->fdAllocateRecords(first * second, (first + 1) * (second + 1));
    for (int i = 1; i <= first + 1; ++i)
        for (int j = 1; j <= second + 1; ++j) {
            fdnoderec *node = grid->nodes[fdNodeIndex(grid.get(), i, j, jaxis) - 1];
            node->id = fdNodeIndex(grid.get(), i, j, jaxis);
            node->i = static_cast<std::int16_t>(i);
            node->j = static_cast<std::int16_t>(j);
            if (i <= first && j <= second) {
                fdcellrec *cell = grid->cells[fdCellIndex(grid.get(), i, j, jaxis) - 1];
                cell->id = fdCellIndex(grid.get(), i, j, jaxis);
                cell->i = static_cast<std::int16_t>(i);
                cell->j = static_cast<std::int16_t>(j);
            }
        }
    return grid;
}

// Moves the grid's edges and extents by (dx, dy).
inline void ShiftPlanGrid(fdgridrecord &grid, double dx, double dy) {
    for (double &x : grid.xcoords)
        x += dx;
    for (double &y : grid.ycoords)
        y += dy;
    grid.xmin += dx;
    grid.xmax += dx;
    grid.ymin += dy;
    grid.ymax += dy;
}

// A new scalar dataset of the grid with one step of the values (and flags),
// made active and displayed.
inline functionrec *AddGridDataset(fdgridrecord &grid, const std::vector<float> &values,
                                   const std::vector<unsigned char> &flags = {}) {
    functionrec *dataset = fnNewFunction(&grid.scalarlist, 109, grid.treeitem, 0);
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    std::FILE *file = fnInitializeBinaryFile(3000, 4, dataset->path);
    EXPECT_NE(file, nullptr);
    const int count = static_cast<int>(values.size());
    fnWriteDataSetInfoToBinaryFile(count, cells, grid.id, "z", file);
    timesteprec *step = fniNewFunctionTimeStep(dataset);
    step->offset = fnWriteScalarTimeStepToBinaryFile(
        count, cells, flags.empty() ? nullptr : flags.data(), values.data(), 0, file);
    std::fclose(file);
    dataset->SetActiveTimeStepIndex(0);
    grid.scalarlist.SetActiveFunction(dataset);
    grid.scalarlist.SetDisplayedFunction(dataset);
    return dataset;
}

// A frame bound to a grid of `columns` by `rows` cells of the given size
// whose active and displayed dataset holds the cell values (rows from the
// top) and flags.
struct BoundGridFrame {
    BoundGridFrame(int columns, int rows, const std::vector<float> &values,
                   const std::vector<unsigned char> &flags = {}, double width = 2,
                   double height = 1)
        : grid(PlanGrid(columns, rows, width, height)) {
        AddGridDataset(*grid, values, flags);
        fdAttachGridFrame(&frame, grid.get(), rows);
    }
    std::unique_ptr<fdgridrecord> grid;
    fdgridframe frame;
};

} // namespace yvd_test
