#pragma once
// A current plan grid with transient datasets written to their binary files,
// for the gage tests.
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace yvd_test {

struct GageStep {
    double time;
    std::vector<float> values;
    std::vector<unsigned char> flags;
};

// Writes the steps with `flagCount` flags each (when a step has flags).
inline void WriteGageSteps(functionrec &dataset, int flagCount,
                           const std::vector<GageStep> &steps) {
    std::FILE *file = fnInitializeBinaryFile(3000, 4, dataset.path);
    ASSERT_NE(file, nullptr);
    const int count = static_cast<int>(steps.front().values.size());
    fnWriteDataSetInfoToBinaryFile(count, flagCount, 0, "depth", file);
    for (const GageStep &step : steps) {
        timesteprec *node = fniNewFunctionTimeStep(&dataset);
        node->time = step.time;
        node->offset = fnWriteScalarTimeStepToBinaryFile(
            count, flagCount, step.flags.empty() ? nullptr : step.flags.data(), step.values.data(),
            step.time, file);
    }
    std::fclose(file);
    dataset.SortTimeSteps();
}

// A current plan grid of 2 x 2 cells over (0, 0) ... (2, 2) with values on
// its nodes: i runs down from the top row, j along x, so node (i, j) lies at
// (j - 1, 3 - i).
class GageOnGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        gaGages() = GageState{};
        grid.type = 0;
        grid.ncellsx = grid.ncellsy = 2;
        grid.xmin = grid.ymin = 0;
        grid.xmax = grid.ymax = 2;
        grid.fdAllocateRecords(4, 9);
        for (int k = 0; k < 4; ++k)
            grid.cells[k]->id = k + 1;
        for (int k = 0; k < 9; ++k)
            grid.nodes[k]->id = k + 1;
        fdCurrentGrid = &grid;
        frameCurrentModuleHook() = [] { return 6; };
    }
    void TearDown() override {
        frameCurrentModuleHook() = nullptr;
        fdCurrentGrid = nullptr;
        fnDeleteAllFunctions(&grid.scalarlist);
        gaGages() = GageState{};
    }

    functionrec *Dataset(const std::vector<GageStep> &steps) {
        functionrec *dataset = fnNewFunction(&grid.scalarlist, 109, nullptr, 0);
        dataset->SetName("depth");
        WriteGageSteps(*dataset, 4, steps);
        return dataset;
    }

    gagerec *GageAt(double x, double y) {
        gagerec *gage = gaCreateGage();
        gage->location = Pt3d(x, y, 0);
        return gage;
    }

    fdgridrecord grid;
};

} // namespace yvd_test
