#include "source/terrain/grid2d/fdGridSpacing.h"

#include <gtest/gtest.h>

namespace {

std::vector<double> Steps(double length, double base, double bias, double limit) {
    std::vector<double> edges;
    const int count = fdiGetCellSteps(length, base, bias, limit, edges);
    EXPECT_EQ(count, static_cast<int>(edges.size()));
    return edges;
}

std::vector<double> Evenly(int count, double size) {
    std::vector<double> edges;
    for (int k = 0; k <= count; ++k)
        edges.push_back(k * size);
    return edges;
}

void ExpectEdges(const std::vector<double> &edges, const std::vector<double> &expected) {
    ASSERT_EQ(edges.size(), expected.size());
    for (std::size_t k = 0; k < edges.size(); ++k)
        EXPECT_NEAR(edges[k], expected[k], 1e-9) << k;
}

TEST(fdGridSpacing, EqualCellsOfTheBaseSizeOrEvenedOut) {
    ExpectEdges(Steps(100, 10, 1, 50), Evenly(10, 10));
    ExpectEdges(Steps(95, 10, 1, 50), Evenly(10, 9.5));
    ExpectEdges(Steps(100, 120, 1, 50), {0, 100});
    ExpectEdges(Steps(15, 10, 1, 50), {0, 7.5, 15});
}

TEST(fdGridSpacing, GradedCellsEndAtTheLength) {
    // 10, 20 graded, then the rest evened out past the last graded size.
    ExpectEdges(Steps(100, 10, 2, 50), {0, 10, 30, 65, 100});
    // Shrinking cells down to the limit, the rest at the limit.
    const std::vector<double> shrinking = Steps(100, 40, 0.5, 5);
    EXPECT_NEAR(shrinking.back(), 100, 1e-9);
    EXPECT_NEAR(shrinking[1], 40, 1e-9);
    for (std::size_t k = 2; k < shrinking.size(); ++k)
        EXPECT_LE(shrinking[k] - shrinking[k - 1], shrinking[k - 1] - shrinking[k - 2] + 1e-9);
}

TEST(fdGridSpacing, SizesThatNeverFillTheLengthStillEnd) {
    for (const auto &[base, bias, limit] :
         {std::tuple{0.0, 1.0, 50.0}, {10.0, 0.5, 0.0}, {10.0, 0.5, -1.0}}) {
        std::vector<double> edges;
        fdiGetCellSteps(100, base, bias, limit, edges);
        EXPECT_FALSE(edges.empty());
    }
}

TEST(fdGridSpacing, ByCountTheSizesGrowByTheBias) {
    std::vector<double> edges;
    fdiGetCellStepsViaNumcells(70, 5, 2, 3, edges);
    ExpectEdges(edges, {5, 15, 35, 75});
    fdiGetCellStepsViaNumcells(100, 0, 1, 4, edges);
    ExpectEdges(edges, Evenly(4, 25));
    fdiGetCellStepsViaNumcells(100, 0, 1, 0, edges);
    EXPECT_TRUE(edges.empty());
}

} // namespace
