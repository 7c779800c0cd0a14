#include "source/display/flmDatasetTime.h"

#include "shared/contours/ContourListRec.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/filmlooprec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// An active TIN of two vertices (ids 1 and 2) in the terrain data module.
class FilmDatasetTime : public ::testing::Test {
  protected:
    void SetUp() override {
        frameCurrentModuleHook() = [] { return 0; };
        flmFilmLoop() = filmlooprec();
        flmVectorValues().clear();
        tin = tnNewActiveTin();
        ASSERT_NE(tin, nullptr);
        for (int i = 0; i < 2; ++i) {
            vertexrec *vertex = nullptr;
            vrNewVertex(tin->vertices, vertex, tin, false, nullptr);
            ASSERT_NE(vertex, nullptr);
        }
        dpClearDisplayFlags();
    }
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        frameCurrentModuleHook() = nullptr;
        flmFilmLoop() = filmlooprec();
        flmVectorValues().clear();
        dpClearDisplayFlags();
    }

    // The vertices' values by id.
    std::vector<double> Values() const {
        std::vector<double> values(2);
        for (const vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next)
            values[vertex->id - 1] = vertex->activeValue;
        return values;
    }

    functionrec *Depths() {
        functionrec *dataset = fnNewFunction(&tin->vertices.scalarDatasets, 109, tin->treeItem, 0);
        yvd_test::WriteDatasetSteps(*dataset, {{0, {0, 10}, {}}, {10, {10, 30}, {}}});
        return dataset;
    }

    functionrec *Flow(const std::vector<std::pair<double, Pt3d>> &steps) {
        functionrec *dataset = fnNewFunction(&tin->vertices.vectorDatasets, 2, tin->treeItem, 0);
        dataset->vectorType = 1;
        std::FILE *file = fnInitializeBinaryFile(3000, 1, dataset->path);
        fnWriteVectorDataSetInfoToBinaryFile(2, 2, 0, 1, "flow", file);
        for (const auto &[time, vector] : steps) {
            const std::vector<Pt3d> vectors{vector, vector * 2.0};
            timesteprec *step = fniNewFunctionTimeStep(dataset);
            step->time = time;
            step->offset =
                fnWriteVectorTimeStepToBinaryFile(2, 2, nullptr, vectors.data(), time, file);
        }
        std::fclose(file);
        dataset->SortTimeSteps();
        flmFilmLoop().vectorDataset = dataset;
        return dataset;
    }

    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(FilmDatasetTime, AFrameBetweenStepsBlendsThemAndMarksTheTinForRedrawing) {
    functionrec *depths = Depths();
    tin->contours = std::make_unique<ContourListRec>();
    flmSetDatasetTime(depths, 2.5);
    EXPECT_EQ(Values(), (std::vector<double>{2.5, 15}));
    EXPECT_EQ(depths->activeStep, depths->StepAt(0));
    EXPECT_EQ(tin->contours, nullptr);
    EXPECT_TRUE(dpGetDisplayFlag(14));
    EXPECT_TRUE(dpGetDisplayFlag(84));

    flmSetDatasetTime(depths, 10);
    EXPECT_EQ(Values(), (std::vector<double>{10, 30}));
    EXPECT_EQ(depths->activeStep, depths->StepAt(1));
}

TEST_F(FilmDatasetTime, AFrameAfterTheLastStepLeavesTheValues) {
    functionrec *depths = Depths();
    flmSetDatasetTime(depths, 2.5);
    dpClearDisplayFlags();
    flmSetDatasetTime(depths, 10.5);
    EXPECT_EQ(Values(), (std::vector<double>{2.5, 15}));
    EXPECT_FALSE(dpGetDisplayFlag(14));
}

TEST_F(FilmDatasetTime, VectorsBlendBetweenStepsAndStayAfterTheLast) {
    functionrec *flow = Flow({{0, Pt3d(0, 0, 0)}, {4, Pt3d(4, -8, 2)}});
    ASSERT_TRUE(flmInterpolateVectors(1));
    ASSERT_EQ(flmVectorValues().size(), 2u);
    EXPECT_EQ(flmVectorValues()[0], Pt3d(1, -2, 0.5));
    EXPECT_EQ(flmVectorValues()[1], Pt3d(2, -4, 1));
    EXPECT_EQ(flow->activeStep, flow->StepAt(0));

    ASSERT_TRUE(flmInterpolateVectors(9));
    EXPECT_EQ(flmVectorValues()[0], Pt3d(1, -2, 0.5));
    EXPECT_EQ(flow->activeStep, flow->StepAt(1));
    ASSERT_TRUE(flmInterpolateVectors(4));
    EXPECT_EQ(flmVectorValues()[1], Pt3d(8, -16, 4));
}

TEST(FilmGridDatasetTime, TheActiveGridOrElseEveryGridFrameTakesTheBlendedValues) {
    frameCurrentModuleHook() = [] { return 6; };
    dpClearDisplayFlags();
    fdgridrecord *grid = fdSetActiveGrid(std::make_unique<fdgridrecord>());
    grid->fdAllocateRecords(2, 6);
    grid->ncellsx = 2;
    grid->ncellsy = 1;
    ETreeItem2DGrid item(grid);
    functionrec *depth = fnNewFunction(&grid->scalarlist, 109, &item, 0);
    yvd_test::WriteDatasetSteps(*depth, {{0, {0, 10}, {}}, {10, {10, 30}, {}}});

    flmSetDatasetTime(depth, 5);
    EXPECT_EQ(grid->cells[0]->value, 5);
    EXPECT_EQ(grid->cells[1]->value, 20);
    EXPECT_TRUE(dpGetDisplayFlag(50));
    EXPECT_TRUE(dpGetDisplayFlag(48));

    // Without an active grid with cells the frames' grids take them.
    fdgridrecord other;
    other.fdAllocateRecords(2, 6);
    fdgridframe frame;
    frame.grid = &other;
    fdGridFrameList().push_back(&frame);
    grid->fdAllocateRecords(0, 0);
    dpClearDisplayFlags();
    flmSetDatasetTime(depth, 7.5);
    EXPECT_EQ(other.cells[1]->value, 25);
    EXPECT_TRUE(dpGetDisplayFlag(50));
    EXPECT_FALSE(dpGetDisplayFlag(48));

    fdGridFrameList().pop_back();
    fnDeleteAllFunctions(&grid->scalarlist);
    daDelete2DGrid();
    frameCurrentModuleHook() = nullptr;
    dpClearDisplayFlags();
}
