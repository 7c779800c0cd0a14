#include "source/terrain/tin/vrVertexDatasets.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DatasetFixtures.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A TIN of three vertices with ids 1, 2 and 4 (3 is a gap).
class TinValues : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(list, false, nullptr);
        v = yvd_test::AddTinVertices(*tin, {{0, 0, 0.1}, {1, 0, 2}, {0, 1, -3}});
        v[2]->id = 4;
    }
    void TearDown() override { tnDeleteAllTins(list); }

    std::vector<float> StepValues(functionrec *dataset, int index) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        EXPECT_TRUE(
            dataset->GetValues(index, values, flags, &tin->vertices.count, &tin->vertices.count));
        return values;
    }

    TinList list;
    tinrecord *tin = nullptr;
    std::vector<vertexrec *> v;
};

} // namespace

TEST_F(TinValues, ElevationsBecomeTheOnlyStepWithAGapSlotOfZero) {
    ASSERT_TRUE(
        vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr));
    functionrec *elevation = tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(tin->vertices.count, 4);
    EXPECT_EQ(StepValues(elevation, 0), std::vector<float>({0.1f, 2, 0, -3}));
    EXPECT_EQ(v[0]->activeValue, static_cast<double>(0.1f));
    EXPECT_NE(v[0]->activeValue, 0.1);
    EXPECT_EQ(elevation->min, -3);
    EXPECT_EQ(elevation->max, 2);

    v[1]->z = 50;
    vrReadActiveScalarValues(tin->vertices);
    EXPECT_EQ(v[1]->z, 2);
}

TEST_F(TinValues, ActiveValuesReplaceEveryStepOfTheActiveDataset) {
    ASSERT_TRUE(
        vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr));
    functionrec *depth = fnNewFunction(&tin->vertices.scalarDatasets, 109, nullptr, 0);
    depth->SetName("depth");
    yvd_test::WriteDatasetSteps(*depth, {{0, {1, 1, 7, 1}, {}}, {5, {2, 2, 2, 2}, {}}});
    tin->vertices.scalarDatasets.SetActiveFunction(depth);
    v[0]->activeValue = 10;
    v[1]->activeValue = 20;
    v[2]->activeValue = 40;
    vrUpdateActiveScalarFunction(tin->vertices, tin->vertices.scalarDatasets, tin);
    std::vector<double> times;
    depth->GetTimes(times);
    EXPECT_EQ(times, std::vector<double>({0}));
    // The gap keeps the first step's value.
    EXPECT_EQ(StepValues(depth, 0), std::vector<float>({10, 20, 7, 40}));
}

TEST_F(TinValues, WritingElevationsChangesOnlyTheActiveStepInPlace) {
    ASSERT_TRUE(
        vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr));
    tnActivateTin(tin);
    functionrec *old = tin->vertices.scalarDatasets.GetDisplayedFunction();
    old->ResetBinaryFile();
    yvd_test::WriteDatasetSteps(*old, {{0, {1, 1, 1, 1}, {}}, {3, {5, 5, 5, 5}, {}}});
    old->SetActiveTimeStepIndex(1);
    functionrec *after = fnNewFunction(&tin->vertices.scalarDatasets, 109, nullptr, 0);
    v[0]->z = 9;
    ASSERT_TRUE(vrWriteElevationsToDisplayedDataset(tin->vertices));
    functionrec *made = tin->vertices.scalarDatasets.GetDisplayedFunction();
    EXPECT_EQ(tin->vertices.scalarDatasets.GetHead(), made);
    EXPECT_EQ(made->next, after);
    EXPECT_EQ(made->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(StepValues(made, 0), std::vector<float>({1, 1, 1, 1}));
    EXPECT_EQ(StepValues(made, 1), std::vector<float>({9, 2, 5, -3}));
    tnActivateTin(nullptr);
}
