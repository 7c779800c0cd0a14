#include "shared/feature/RedistributeArcStatistics.h"

#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(RedistributeArcStatistics, FiguresOfTheSelectedArcsOnly) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}})->SetSelected(1);
    coverage.Arc({{10, 0, 0}, {12, 0, 0}, {12, 2, 0}, {10, 0, 0}})->SetSelected(1);
    coverage.Arc({{0, 50, 0}, {100, 50, 0}});

    const RedistributeArcStatistics statistics = feRedistributeArcStatistics(coverage.get());
    EXPECT_EQ(2, statistics.selectedArcs);
    EXPECT_TRUE(statistics.anyClosed);
    EXPECT_EQ(5, statistics.totalSegments);
    EXPECT_DOUBLE_EQ(11 + 2 * std::sqrt(2.0), statistics.totalLength);
    EXPECT_EQ(2.0, statistics.minSegment);
    EXPECT_EQ(4.0, statistics.maxSegment);

    const auto rows = feRedistributeStatisticsRows(statistics);
    ASSERT_EQ(7u, rows.size());
    EXPECT_EQ((std::pair<std::string, std::string>{"Total Number of Segments", "5"}), rows[1]);
    EXPECT_EQ((std::pair<std::string, std::string>{"Segment Lengths:", ""}), rows[3]);
    EXPECT_EQ("        Maximum", rows[6].first);
    EXPECT_EQ("4.0", rows[6].second);
}
