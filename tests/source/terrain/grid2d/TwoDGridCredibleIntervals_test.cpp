#include "source/terrain/grid2d/TwoDGridCredibleIntervals.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "support/CapturedMessages.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

using TwoDGridCredibleIntervals::ECredibleIntervalsGenerator;

// The values of the grid's dataset of that name at its first step.
std::vector<float> DatasetValues(const fdgridrecord &grid, const std::string &name) {
    for (const functionrec *d = grid.scalarlist.GetHead(); d; d = d->next)
        if (d->GetNameStd() == name) {
            const std::unique_ptr<float[]> values =
                fnReadStepValues(d, d->StepAt(0), 2, 2, nullptr);
            return std::vector<float>(values.get(), values.get() + 2);
        }
    return {};
}

class CredibleIntervals : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cell 1 holds 1, 2, 3; cell 2 is inactive in the last dataset.
        for (const float value : {1.0f, 2.0f, 3.0f})
            generator.inputDatasets.push_back(
                yvd_test::AddGridDataset(*grid, {value, 10 * value}, {1, 0}));
        generator.grid = grid.get();
    }
    void TearDown() override { credibleIntervalLevel = 95; }
    std::unique_ptr<fdgridrecord> grid = yvd_test::PlanGrid(2, 1, 1, 1);
    ECredibleIntervalsGenerator generator;
    yvd_test::CapturedMessages messages;
};

TEST_F(CredibleIntervals, ThreeValuesAtNinetyFivePercent) {
    ASSERT_TRUE(generator.Run());
    const std::vector<float> lower = DatasetValues(*grid, "LowerBounds_95");
    const std::vector<float> mean = DatasetValues(*grid, "Mean_95");
    const std::vector<float> upper = DatasetValues(*grid, "UpperBounds_95");
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_NEAR(lower[0], 0.6141, 1e-4);
    EXPECT_FLOAT_EQ(mean[0], 2);
    EXPECT_NEAR(upper[0], 3.3859, 1e-4);
    EXPECT_EQ(std::vector<float>({lower[1], mean[1], upper[1]}), std::vector<float>({0, 0, 0}));
    // The inactive cell's zero takes part in the range.
    EXPECT_EQ(generator.seriesMin, std::vector<float>({0}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CredibleIntervals, LevelZeroAndASingleDatasetGiveTheMean) {
    credibleIntervalLevel = 0;
    ASSERT_TRUE(generator.Run());
    const std::vector<float> bounds = DatasetValues(*grid, "");
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_FLOAT_EQ(bounds[0], 2);
    credibleIntervalLevel = 95;
    EXPECT_DOUBLE_EQ(generator.UpperBound({4.0f}), 4);
    EXPECT_DOUBLE_EQ(generator.LowerBound({4.0f}), 4);
    EXPECT_EQ(TwoDGridCredibleIntervals::SampleStdDev({4.0f}, 4), 0);
}

TEST_F(CredibleIntervals, ShortDatasetsAndMissingStepsAreReported) {
    generator.stepValues = {{1, 2}, {1}};
    EXPECT_FALSE(generator.BuildCellSamples());
    generator.timeIndex = 3;
    EXPECT_FALSE(generator.GatherTimeStepValues());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(
                  {"The dataset with index 2 does not have the correct number of values.  Check "
                   "this dataset to make sure the number of values matches the number of values "
                   "on the other datasets.",
                   "Unable to store all datasets at time 3.  Check dataset new_dataset to make "
                   "sure it is valid."}));
    generator.inputDatasets.clear();
    EXPECT_FALSE(generator.Run());
}

} // namespace
