#include "shared/datasets/functionrec.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/tin/vertexset.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// A scatter set of two points whose item holds one dataset.
class ScatterDataset : public ::testing::Test {
  protected:
    void SetUp() override {
        points.count = 2;
        scatterItem->SetVertices(&points);
        dataset =
            fnNewFunction(&points.scalarDatasets, zyl::ETreeItem::TIFUNC, scatterItem.get(), 0);
        ASSERT_NE(dataset, nullptr);
    }
    void TearDown() override { fnDeleteAllFunctions(&points.scalarDatasets); }

    std::vector<double> StepTimes() const {
        std::vector<double> times;
        dataset->GetTimes(times);
        return times;
    }

    vertexset points;
    std::unique_ptr<zyl::ETreeItem> scatterItem =
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TISCAT2D, 7);
    functionrec *dataset = nullptr;
};

} // namespace

TEST_F(ScatterDataset, ANewDatasetIsEmptyWithTheWidestRange) {
    EXPECT_EQ(dataset->GetNumTimeSteps(), 0);
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), -1);
    EXPECT_EQ(dataset->max, -1.7976931348623157e308);
    EXPECT_EQ(dataset->min, 1.7976931348623157e308);
    EXPECT_EQ(dataset->refTime.unit, 1);
    EXPECT_EQ(dataset->refTime.stepunit, 4);
    EXPECT_EQ(dataset->GetObjectTypeCode(), 5);
    EXPECT_FALSE(dataset->IsTransient());
    std::vector<float> values = {1};
    std::vector<unsigned char> flags = {1};
    EXPECT_FALSE(dataset->GetValuesAtTime(0, values, flags));
    EXPECT_TRUE(values.empty() && flags.empty());
}

TEST_F(ScatterDataset, StepsSortByTimeAndKeepTheOrderOfEqualTimes) {
    for (const auto &[time, offset] :
         std::vector<std::pair<double, int>>{{5, 1}, {2, 2}, {1, 3}, {2, 4}, {3, 5}}) {
        timesteprec *step = fniNewFunctionTimeStep(dataset);
        step->time = time;
        step->offset = offset;
    }
    EXPECT_EQ(dataset->GetNumTimeSteps(), 5);
    dataset->SortTimeSteps();
    EXPECT_EQ(StepTimes(), std::vector<double>({1, 2, 2, 3, 5}));
    // Put at the head, the later of the two steps at 2 comes first.
    EXPECT_EQ(dataset->StepAt(1)->offset, 4);
    EXPECT_EQ(dataset->StepAt(2)->offset, 2);

    dataset->SetActiveTimeStep(dataset->StepAt(3));
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), 3);
    timesteprec stranger;
    dataset->SetActiveTimeStep(&stranger);
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), -1);
    dataset->SetActiveTimeStepIndex(9);
    EXPECT_EQ(dataset->activeStep, nullptr);

    std::vector<double> times = {-1, -2};
    dataset->GetTimes(times);
    EXPECT_EQ(times, std::vector<double>({-1, -2, 1, 2, 2, 3, 5}));
    EXPECT_EQ(dataset->GetTime(-1), -9999999.0);
    EXPECT_EQ(dataset->GetTime(5), -9999999.0);
    EXPECT_EQ(dataset->GetTimeStepMax(5), -9999999.0);
    dataset->SetTime(5, 99);
    dataset->SetTimeStepMin(0, -4);
    EXPECT_EQ(dataset->GetTimeStepMin(0), -4);
}

TEST_F(ScatterDataset, NearestAndAtOrBeforeSteps) {
    for (const double time : {20.0, 10.0, 0.0})
        fniNewFunctionTimeStep(dataset)->time = time;
    EXPECT_EQ(fnFindTimeStepAtOrBefore(1, nullptr), nullptr);
    const struct {
        double time;
        double atOrBefore;
    } cases[] = {{10.0000005, 10}, {9.9999995, 10}, {15, 10}, {25, 20}, {-5, 0}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(fnFindTimeStepAtOrBefore(c.time, dataset)->time, c.atOrBefore) << c.time;

    dataset->ClearTimeSteps();
    EXPECT_EQ(dataset->FindNearestTimeStep(3), nullptr);
    fniNewFunctionTimeStep(dataset)->time = 10;
    EXPECT_EQ(dataset->FindNearestTimeStep(-100)->time, 10);
    fniNewFunctionTimeStep(dataset)->time = 0;
    const struct {
        double time;
        double nearest;
    } nearest[] = {{5, 10}, {4.9, 0}, {-3, 0}, {25, 10}};
    for (const auto &c : nearest)
        EXPECT_EQ(dataset->FindNearestTimeStep(c.time)->time, c.nearest) << c.time;
}

TEST_F(ScatterDataset, ValuesAtAnyTimeInterpolateBetweenSteps) {
    yvd_test::WriteDatasetSteps(*dataset, {{0, {0, 10}, {}}, {10, {10, 30}, {1, 0}}});
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(dataset->GetValuesAtTime(2.5, values, flags));
    EXPECT_EQ(values, std::vector<float>({2.5f, 15}));
    // The flags are those of the later step.
    EXPECT_EQ(flags, std::vector<unsigned char>({1, 0}));
    EXPECT_EQ(dataset->activeStep, dataset->StepAt(0));

    ASSERT_TRUE(dataset->GetValuesAtTime(10, values, flags));
    EXPECT_EQ(values, std::vector<float>({10, 30}));
    EXPECT_EQ(dataset->activeStep, dataset->StepAt(1));
    // Before the first step: its values, not a mirrored extrapolation.
    ASSERT_TRUE(dataset->GetValuesAtTime(-2.5, values, flags));
    EXPECT_EQ(values, std::vector<float>({0, 10}));
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(dataset->GetValuesAtTime(12, values, flags));
    EXPECT_TRUE(values.empty());

    const int two = 2;
    ASSERT_TRUE(dataset->GetValues(1, values, flags, &two, &two));
    EXPECT_EQ(values, std::vector<float>({10, 30}));
    EXPECT_FALSE(dataset->GetValues(1, values, flags, &two, nullptr));
    EXPECT_FALSE(dataset->GetValues(2, values, flags, &two, &two));
}

TEST_F(ScatterDataset, AFailedReadIsAFailure) {
    yvd_test::WriteDatasetSteps(*dataset, {{0, {1, 2}, {}}});
    std::filesystem::remove(dataset->path);
    yvd_test::CapturedMessages messages;
    std::vector<float> values = {7};
    std::vector<unsigned char> flags;
    EXPECT_FALSE(dataset->GetValuesAtTime(0, values, flags));
    EXPECT_TRUE(values.empty());
    const int two = 2;
    EXPECT_FALSE(dataset->GetValues(0, values, flags, &two, &two));
    EXPECT_EQ(messages.shown.size(), 2u);
    // Vector types of 2 and more are not read from the file.
    yvd_test::WriteDatasetSteps(*dataset, {{0, {1, 2}, {}}});
    dataset->vectorType = 2;
    EXPECT_EQ(fnReadStepValues(dataset, dataset->StepAt(0), 2, 2, nullptr), nullptr);
    EXPECT_TRUE(fnReadStepVectors(dataset, dataset->StepAt(0), 2, 2, flags).empty());
}

TEST_F(ScatterDataset, RangeAndTreeQuestions) {
    dataset->SetMax(4);
    dataset->SetMin(-1);
    EXPECT_EQ(dataset->contourOptions->datamax, 4);
    EXPECT_EQ(dataset->contourOptions->datamin, -1);
    EXPECT_EQ(dataset->GetMax(), 4);
    EXPECT_FALSE(dataset->IsVectorItem());
    EXPECT_FALSE(dataset->IsInSolution());
    EXPECT_FALSE(dataset->IsActiveInOwner());
    points.scalarDatasets.SetActiveFunction(dataset);
    EXPECT_TRUE(dataset->IsActiveInOwner());

    zyl::ETreeItem *solution = scatterItem->AddChild(
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TISOLUTION, 7), false);
    solution->SetName("run 1");
    functionrec *result =
        fnNewFunction(&points.vectorDatasets, zyl::ETreeItem::TIVFUNC, solution, 0);
    EXPECT_TRUE(result->IsInSolution());
    EXPECT_EQ(result->GetSolutionName(), "run 1");
    EXPECT_TRUE(result->IsVectorItem());
    fnDeleteAllFunctions(&points.vectorDatasets);
}

TEST_F(ScatterDataset, ResetBinaryFileDropsTheStepsAndTheFile) {
    const std::string before = dataset->path;
    dataset->ResetBinaryFile();
    EXPECT_EQ(dataset->path, before);
    yvd_test::WriteDatasetSteps(*dataset, {{0, {1, 2}, {}}});
    dataset->ResetBinaryFile();
    EXPECT_FALSE(std::filesystem::exists(before));
    EXPECT_NE(dataset->path, before);
    EXPECT_FALSE(std::filesystem::exists(dataset->path));
    EXPECT_EQ(dataset->GetNumTimeSteps(), 0);
    EXPECT_EQ(dataset->activeStep, nullptr);
}

TEST_F(ScatterDataset, TimeSeriesAtTheNearestPoint) {
    std::vector<vertexrec> vertices(2);
    vertices[0].id = 1;
    vertices[1].x = 10;
    vertices[1].id = 2;
    vertices[0].next = &vertices[1];
    points.head = &vertices[0];
    yvd_test::WriteDatasetSteps(*dataset, {{0, {1, 2}, {}}, {5, {3, 4}, {}}});
    std::vector<std::pair<double, double>> series = {{-1, -1}};
    dataset->GetTimeSeriesAtPoint(Pt3d(9, 1, 0), series);
    EXPECT_EQ(series, (std::vector<std::pair<double, double>>{{0, 2}, {5, 4}}));
    // Equally near points: the first one.
    dataset->GetNearestPointTimeSeries(5, 0, series);
    EXPECT_EQ(series, (std::vector<std::pair<double, double>>{{0, 1}, {5, 3}}));
    points.head = nullptr;
}
