#include "shared/datasets/DatasetOperations.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An active TIN of four vertices; its datasets go at the end.
class ActiveTin : public ::testing::Test {
  protected:
    void SetUp() override {
        tin.id = 3;
        tin.treeitem = tinItem.get();
        tin.vertices.count = 4;
        tinItem->SetVertices(&tin.vertices);
        tnSetActiveTin(&tin);
    }
    void TearDown() override {
        tnSetActiveTin(nullptr);
        fnDeleteAllFunctions(&tin.vertices.scalars);
        fnDeleteAllFunctions(&tin.vertices.vectors);
        fnDeleteAllFunctions(&other);
        frameCurrentModuleHook() = nullptr;
    }

    std::vector<float> ValuesAt(functionrec *dataset, double time) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        EXPECT_TRUE(dataset->GetValuesAtTime(time, values, flags));
        return values;
    }

    functionrec *Transient(FunctionList &list, const std::string &name, float base) {
        functionrec *dataset = fnNewFunction(&list, 109, tinItem.get(), 0);
        dataset->SetName(name);
        yvd_test::WriteDatasetSteps(*dataset, {{0, {base, base + 1, base + 2, base + 3}, {}},
                                               {1, {base, base, base, base}, {1, 0, 1, 0}},
                                               {2, {0, 0, 0, base}, {}}});
        return dataset;
    }

    tinrecord tin;
    std::unique_ptr<zyl::ETreeItem> tinItem =
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TITIN, 0);
    FunctionList other;
};

} // namespace

TEST_F(ActiveTin, OneStepDatasetsFromValuesInMemory) {
    const float values[] = {1, 9, 4, 2};
    const unsigned char flags[] = {1, 1, 0, 1};
    functionrec *dataset = fnNewFunctionToScalarList(&tin.vertices.scalars, 0, "depth", values, 4,
                                                     4, 1, 9, flags, nullptr, 109);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->treeItem->GetParent(), tinItem.get());
    EXPECT_EQ(dataset->GetNameStd(), "depth");
    ASSERT_EQ(dataset->GetNumTimeSteps(), 1);
    EXPECT_EQ(dataset->GetTime(0), 0.0);
    EXPECT_EQ(dataset->GetTimeStepMin(0), 1.0);
    EXPECT_EQ(dataset->GetTimeStepMax(0), 9.0);
    EXPECT_EQ(dataset->min, 1.0);
    EXPECT_EQ(dataset->max, 9.0);
    EXPECT_EQ(dataset->contourOptions->max, 9.0);
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), 0);
    EXPECT_EQ(tin.vertices.scalars.GetActiveFunction(), dataset);
    EXPECT_EQ(ValuesAt(dataset, 0), std::vector<float>({1, 9, 4, 2}));
    unsigned char active = 1;
    EXPECT_EQ(
        fnGetScalarDatumFromBinaryFile(dataset->path, dataset->StepAt(0)->offset, 3, active, 4),
        4.0f);
    EXPECT_EQ(active, 0);
}

TEST_F(ActiveTin, CopiesHaveTheirOwnFilesAndTheSourceActiveDataset) {
    Transient(tin.vertices.scalars, "a", 10);
    functionrec *b = Transient(tin.vertices.scalars, "b", 20);
    tin.vertices.scalars.SetActiveFunction(b);
    b->SetActiveTimeStepIndex(1);
    ASSERT_TRUE(fnCopyScalarFunctionList(&other, &tin.vertices.scalars, 4, 4, 1, tinItem.get()));
    ASSERT_EQ(other.GetCount(), 2);
    functionrec *copyA = other.GetHead();
    functionrec *copyB = copyA->next;
    EXPECT_EQ(copyA->GetNameStd(), "a");
    EXPECT_EQ(copyB->GetNumTimeSteps(), 3);
    EXPECT_NE(copyB->path, b->path);
    EXPECT_EQ(other.GetActiveFunction(), copyB);
    EXPECT_EQ(copyB->GetActiveTimeStepIndex(), 1);
    EXPECT_EQ(ValuesAt(copyB, 2), std::vector<float>({0, 0, 0, 20}));
    std::vector<float> values;
    std::vector<unsigned char> flags;
    const int four = 4;
    ASSERT_TRUE(copyB->GetValues(1, values, flags, &four, &four));
    EXPECT_EQ(flags, std::vector<unsigned char>({1, 0, 1, 0}));
}

TEST_F(ActiveTin, AFailedCopyLeavesTheDestinationAsItWas) {
    functionrec *kept = Transient(other, "kept (elev)", 1);
    other.SetActiveFunction(kept);
    other.SetDisplayedFunction(kept);
    Transient(tin.vertices.scalars, "a", 10);
    functionrec *b = Transient(tin.vertices.scalars, "b (elev)", 20);
    tin.vertices.scalars.SetActiveFunction(b);
    tin.vertices.scalars.SetDisplayedFunction(b);
    // The values of the last step of the second dataset are cut short.
    std::filesystem::resize_file(b->path,
                                 static_cast<std::uintmax_t>(b->StepAt(2)->offset + 9 + 4));
    yvd_test::RecordedMessages messages;
    EXPECT_FALSE(fnCopyScalarFunctionList(&other, &tin.vertices.scalars, 4, 4, 1, nullptr));
    EXPECT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetHead(), kept);
    EXPECT_EQ(other.GetActiveFunction(), kept);
    EXPECT_EQ(other.GetDisplayedFunction(), kept);
    EXPECT_EQ(kept->GetNameStd(), "kept (elev)");
    EXPECT_EQ(ValuesAt(kept, 0), std::vector<float>({1, 2, 3, 4}));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ActiveTin, ElevationEditsWidenTheRangeOfTheDisplayedDataset) {
    frameCurrentModuleHook() = [] { return 0; };
    functionrec *elevation = Transient(tin.vertices.scalars, "z", 0);
    tin.vertices.scalars.SetDisplayedFunction(elevation);
    elevation->activeStep->min = 1;
    elevation->activeStep->max = 4;
    elevation->SetMin(0);
    elevation->SetMax(4);
    fnSetTimeRangeOfActive(2);
    EXPECT_EQ(elevation->activeStep->min, 1);
    EXPECT_EQ(elevation->activeStep->max, 4);
    fnSetTimeRangeOfActive(5);
    EXPECT_EQ(elevation->activeStep->min, 1);
    EXPECT_EQ(elevation->activeStep->max, 5);
    EXPECT_EQ(elevation->min, 0);
    EXPECT_EQ(elevation->max, 5);
    EXPECT_EQ(elevation->contourOptions->max, 5);
}

TEST(GridOperations, TheWorkingGridIsTheFirstFramesGridForTheOperation) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->ncellsx = 2;
    grid->ncellsy = 1;
    for (int i = 0; i < 2; ++i)
        grid->cells.push_back(std::make_unique<fdcellrec>());
    fdgridframe empty;
    fdgridframe holding;
    holding.grid = grid.get();
    fdGridFrameList() = {&empty, &holding};
    FunctionList *scalars = nullptr;
    FunctionList *vectors = nullptr;
    fnGetObjectFunctionLists(6, nullptr, &scalars, &vectors);
    EXPECT_EQ(scalars, &grid->scalarlist);
    EXPECT_EQ(vectors, &grid->vectorlist);
    EXPECT_EQ(fdCurrentGrid, nullptr);
    fnGetObjectFunctionLists(3, nullptr, &scalars, &vectors);
    EXPECT_EQ(scalars, nullptr);

    noBuildGridNodeElevationFunction(grid.get(), 6);
    functionrec *elevation = grid->scalarlist.GetActiveFunction();
    const float values[] = {-3, 7};
    grid->cells[0]->active = false;
    fnUpdateGridStepRange(values, 6);
    EXPECT_EQ(elevation->activeStep->min, 7);
    EXPECT_EQ(elevation->activeStep->max, 7);
    EXPECT_EQ(elevation->max, 7);
    // With no active cell the range stays as it was.
    grid->cells[1]->active = false;
    fnUpdateGridStepRange(values, 6);
    EXPECT_EQ(elevation->activeStep->min, 7);
    EXPECT_EQ(elevation->activeStep->max, 7);
    fdGridFrameList().clear();
}

TEST(GridOperations, SolutionDatasetsAreTheScalarAndVectorChildren) {
    zyl::ETreeItem solution(zyl::ETreeItem::TISOLUTION, 0);
    FunctionList scalars;
    FunctionList vectors;
    functionrec *scalar = fnNewFunction(&scalars, 109, &solution, 0);
    solution.AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFOLDER, 0), false);
    functionrec *vector = fnNewFunction(&vectors, 2, &solution, 0);
    std::vector<functionrec *> found = {nullptr};
    fnGetSolutionFunctions(&solution, found);
    EXPECT_EQ(found, std::vector<functionrec *>({scalar, vector}));
    fnGetSolutionFunctions(scalar->treeItem, found);
    EXPECT_EQ(found.size(), 2u);
    fnDeleteAllFunctions(&scalars);
    fnDeleteAllFunctions(&vectors);
}
