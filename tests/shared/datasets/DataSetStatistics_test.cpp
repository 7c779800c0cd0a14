#include "shared/datasets/DataSetStatistics.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

TEST(StepStatistics, MeanAndDeviationOfTheActiveValuesMedianOfAll) {
    const struct {
        std::vector<double> values;
        std::vector<unsigned char> flags;
        int active;
        double mean, median, deviation;
    } cases[] = {
        {{1, 2, 3, 4}, {}, 4, 2.5, 3, 1.2909944487358056},
        {{3, 1, 2}, {}, 3, 2, 2, 1},
        {{2, -3, -1}, {}, 3, -2.0 / 3.0, -1, 2.5166114784235836},
        {{7}, {}, 1, 7, 7, 0},
        // The inactive 100 enters the median only.
        {{1, 100, 3, 5}, {1, 0, 1, 1}, 3, 3, 5, 2},
        // No active value: empty statistics, never a division by zero.
        {{4, 8}, {0, 0}, 0, 0, 8, 0},
        {{}, {}, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        DataSetStatistics statistics;
        fnComputeStepStatistics(c.values, c.flags, 0, statistics);
        EXPECT_EQ(statistics.activeCount, c.active);
        EXPECT_EQ(statistics.valueCount, static_cast<int>(c.values.size()));
        EXPECT_DOUBLE_EQ(statistics.mean, c.mean);
        EXPECT_DOUBLE_EQ(statistics.median, c.median);
        EXPECT_NEAR(statistics.standardDeviation, c.deviation, 1e-12);
    }
}

TEST(StepStatistics, HistogramEdgesAndCounts) {
    const struct {
        std::vector<double> values;
        double low, high;
        int intervals;
        int usedIntervals;
        bool spread;
        std::vector<double> edges, counts;
    } cases[] = {
        {{0, 5, 10}, 0, 10, 2, 2, true, {0, 5, 10}, {1, 2}},
        // Values outside the range are left out.
        {{-1, 0, 2.5, 9.99, 11}, 0, 10, 4, 4, true, {0, 2.5, 5, 7.5, 10}, {1, 1, 0, 1}},
        // A step of one value collapses to one interval.
        {{3, 3}, 3, 3, 20, 1, false, {3, 3}, {2}},
        {{1, 2}, 1, 2, 0, 1, true, {1, 2}, {2}},
        // A large low value needs a wider difference to count as a range.
        {{2e6, 2e6}, 2e6, 2e6 + 1e-7, 5, 1, false, {2e6, 2e6 + 1e-7}, {2}},
    };
    for (const auto &c : cases) {
        int intervals = c.intervals;
        std::vector<double> edges, counts;
        EXPECT_EQ(fnComputeHistogram(c.values, c.low, c.high, intervals, edges, counts), c.spread);
        EXPECT_EQ(intervals, c.usedIntervals);
        EXPECT_EQ(edges, c.edges);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(StepStatistics, ACellCentredGridTakesItsRangesFromTheActiveValuesOfEveryStep) {
    fdgridrecord grid;
    grid.type = 1;
    grid.ncellsx = grid.ncellsy = 2;
    grid.fdAllocateRecords(4, 9);
    fdCurrentGrid = &grid;
    frameCurrentModuleHook() = [] { return 6; };
    functionrec *dataset = fnNewFunction(&grid.scalarlist, 109, nullptr, 0);
    yvd_test::WriteDatasetSteps(
        *dataset, {{0, {1, 50, 3, 4}, {1, 0, 1, 1}}, {1, {-5, 2, 6, 8}, {1, 1, 1, 1}}});
    dataset->SetActiveTimeStepIndex(0);
    DataSetStatistics statistics;
    ASSERT_TRUE(fnFillDataSetStatistics(*dataset, false, 4, 4, statistics));
    EXPECT_EQ(statistics.stepMinimum, 1);
    EXPECT_EQ(statistics.stepMaximum, 4);
    EXPECT_EQ(statistics.datasetMinimum, -5);
    EXPECT_EQ(statistics.datasetMaximum, 8);
    EXPECT_EQ(statistics.activeCount, 3);
    EXPECT_DOUBLE_EQ(statistics.mean, 8.0 / 3.0);

    dataset->StepAt(1)->offset = 1 << 20;
    {
        yvd_test::CapturedMessages messages;
        EXPECT_FALSE(fnFillDataSetStatistics(*dataset, false, 4, 4, statistics));
    }
    frameCurrentModuleHook() = nullptr;
    fdCurrentGrid = nullptr;
    fnDeleteAllFunctions(&grid.scalarlist);
}
