#include "source/display/fdCellGradients.h"

#include "Shared1/util/Random15.h"
#include "source/display/fdGradientWorkspace.h"
#include "support/TestGradientGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CellGradients : public testing::Test {
  protected:
    void TearDown() override { fdFreeGradientWorkspace(); }

    static float GradientX(const TestGradientGrid &grid, int i, int j) {
        return fdGetGradientWorkspace()
            .gradientX[static_cast<std::size_t>(grid.CellIndex(i, j) - 1)];
    }
    static float GradientY(const TestGradientGrid &grid, int i, int j) {
        return fdGetGradientWorkspace()
            .gradientY[static_cast<std::size_t>(grid.CellIndex(i, j) - 1)];
    }
    static float NodeValue(const TestGradientGrid &grid, int i, int j,
                           const std::vector<float> &values) {
        return fdGetNodeValue(grid, grid.NodePoint(i, j), grid.NodeNumber(i, j), values);
    }
};

double PlaneValue(double a, double b) { return 2.0 * a - 3.0 * b + 1.0; }

} // namespace

TEST_F(CellGradients, APlaneIsRecoveredInEveryOrientation) {
    for (const auto &[iaxis, jaxis] : {std::pair{1, 2}, {-1, 3}, {2, -3}}) {
        SCOPED_TRACE(testing::Message() << iaxis << ", " << jaxis);
        TestGradientGrid grid(8, 6, iaxis, jaxis);
        grid.planeLevel = 4.0;
        const std::vector<float> values = grid.Values(PlaneValue);
        fdInitGradientWorkspace(grid, 48);
        ASSERT_TRUE(fdComputeCellGradients(grid, values));
        for (int j = 1; j <= 6; ++j)
            for (int i = 1; i <= 8; ++i) {
                EXPECT_NEAR(GradientX(grid, i, j), 2.0, 1e-5) << i << "," << j;
                EXPECT_NEAR(GradientY(grid, i, j), -3.0, 1e-5) << i << "," << j;
            }
        // Inner nodes lie on the plane; a corner node has only its own cell.
        for (const auto &[i, j] : {std::pair{2, 2}, {5, 4}, {8, 6}})
            EXPECT_NEAR(NodeValue(grid, i, j, values), PlaneValue(i - 1.0, j - 1.0), 1e-5);
        EXPECT_EQ(NodeValue(grid, 1, 1, values), values[0]);
        EXPECT_EQ(NodeValue(grid, 9, 7, values), values[47]);
    }
}

TEST_F(CellGradients, NodesWithoutActiveCellsHaveNoValue) {
    TestGradientGrid grid(3, 3);
    const std::vector<float> values = grid.Values(PlaneValue);
    for (const auto &[i, j] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}})
        grid.SetActive(i, j, false);
    fdInitGradientWorkspace(grid, 9);
    ASSERT_TRUE(fdComputeCellGradients(grid, values));
    EXPECT_EQ(NodeValue(grid, 2, 2, values), static_cast<float>(-9999999999.0));
    EXPECT_EQ(NodeValue(grid, 1, 1, values), fdNoNodeValue);
    EXPECT_NE(NodeValue(grid, 3, 3, values), fdNoNodeValue);
}

TEST_F(CellGradients, LoneCellsGetFixedGradientsAndInactiveCellsKeepTheirs) {
    TestGradientGrid grid(11, 11);
    grid.SetAllActive(false);
    // Two isolated cells, and a pair of cells next to each other.
    for (const auto &[i, j] : {std::pair{1, 1}, {11, 11}, {1, 10}, {2, 10}})
        grid.SetActive(i, j, true);
    std::vector<float> values(121, 0.0f);
    values[static_cast<std::size_t>(grid.CellIndex(1, 10) - 1)] = 1.0f;
    values[static_cast<std::size_t>(grid.CellIndex(2, 10) - 1)] = 3.0f;
    fdInitGradientWorkspace(grid, 121);
    fdGetGradientWorkspace().gradientX[static_cast<std::size_t>(grid.CellIndex(6, 6) - 1)] = 5.0f;
    ASSERT_TRUE(fdComputeCellGradients(grid, values));

    for (const auto &[i, j] : {std::pair{1, 1}, {11, 11}}) {
        EXPECT_EQ(GradientX(grid, i, j), 1e-20f);
        EXPECT_EQ(GradientY(grid, i, j), 1e-20f);
    }
    for (const auto &[i, j] : {std::pair{1, 10}, {2, 10}}) {
        EXPECT_EQ(GradientX(grid, i, j), 0.0f);
        EXPECT_EQ(GradientY(grid, i, j), 0.0f);
    }
    EXPECT_EQ(GradientX(grid, 6, 6), 5.0f);
    // Between the pair, equally far from both, the node takes their mean.
    EXPECT_FLOAT_EQ(NodeValue(grid, 2, 10, values), 2.0f);
    EXPECT_FLOAT_EQ(NodeValue(grid, 2, 11, values), 2.0f);
    EXPECT_EQ(NodeValue(grid, 1, 10, values), 1.0f);
}

TEST_F(CellGradients, NodeValuesStayWithinTheirCellsRange) {
    zyl::util::SeedRand15(17);
    TestGradientGrid grid(15, 12);
    std::vector<float> values;
    for (int cell = 1; cell <= 180; ++cell) {
        int i = 0, j = 0;
        grid.GetCellIndices(cell, i, j);
        grid.SetActive(i, j, zyl::util::Rand15() % 4 != 0);
        values.push_back(static_cast<float>(zyl::util::Rand15() % 1000) / 10.0f - 50.0f);
    }
    fdInitGradientWorkspace(grid, 180);
    ASSERT_TRUE(fdComputeCellGradients(grid, values));
    int withValue = 0;
    for (int j = 1; j <= 13; ++j)
        for (int i = 1; i <= 16; ++i) {
            float low = 1e30f, high = -1e30f;
            for (int cj = j - 1; cj <= j; ++cj)
                for (int ci = i - 1; ci <= i; ++ci)
                    if (ci >= 1 && ci <= 15 && cj >= 1 && cj <= 12 &&
                        grid.IsCellActive(grid.CellIndex(ci, cj))) {
                        const float value =
                            values[static_cast<std::size_t>(grid.CellIndex(ci, cj) - 1)];
                        low = std::min(low, value);
                        high = std::max(high, value);
                    }
            const float node = NodeValue(grid, i, j, values);
            SCOPED_TRACE(testing::Message() << i << "," << j);
            if (low > high) {
                EXPECT_EQ(node, fdNoNodeValue);
                continue;
            }
            ++withValue;
            EXPECT_GE(node, low);
            EXPECT_LE(node, high);
        }
    EXPECT_GT(withValue, 150);
}

TEST_F(CellGradients, WithoutValuesTheGridsDatasetIsUsed) {
    TestGradientGrid grid(5, 4);
    fdInitGradientWorkspace(grid, 20);
    fdGetGradientWorkspace().gradientX[0] = 9.0f;
    EXPECT_FALSE(fdComputeCellGradients(grid));
    EXPECT_EQ(grid.reads, 1);
    EXPECT_EQ(GradientX(grid, 1, 1), 9.0f);

    grid.fileValues = grid.Values(PlaneValue);
    ASSERT_TRUE(fdComputeCellGradients(grid));
    EXPECT_EQ(grid.reads, 2);
    EXPECT_NEAR(GradientX(grid, 1, 1), 2.0, 1e-5);

    grid.heldValues = grid.Values([](double a, double b) { return a + 4.0 * b; });
    ASSERT_TRUE(fdComputeCellGradients(grid));
    EXPECT_EQ(grid.reads, 2);
    EXPECT_NEAR(GradientY(grid, 3, 2), 4.0, 1e-5);
}
