#include "source/display/fdGradientWorkspace.h"

#include "source/display/fdCellGradients.h"
#include "support/TestGradientGrid.h"

#include <gtest/gtest.h>

namespace {

class GradientWorkspace : public testing::Test {
  protected:
    void TearDown() override {
        fdPopGradientArrays();
        fdFreeGradientWorkspace();
    }
};

std::vector<int> CellNumbers(const std::vector<fdGradientNeighbour> &neighbours) {
    std::vector<int> cells;
    for (const fdGradientNeighbour &neighbour : neighbours)
        cells.push_back(neighbour.cellNumber);
    return cells;
}

} // namespace

TEST_F(GradientWorkspace, TwoNeighboursWeighOneEach) {
    TestGradientGrid grid(7, 7);
    grid.SetAllActive(false);
    std::vector<float> values(49, 0.0f);
    for (const auto &[i, j, value] : {std::tuple{4, 4, 1.0f}, {5, 4, 3.0f}, {4, 6, 5.0f}}) {
        grid.SetActive(i, j, true);
        values[static_cast<std::size_t>(grid.CellIndex(i, j) - 1)] = value;
    }
    const int cell = grid.CellIndex(4, 4);
    std::vector<fdGradientNeighbour> neighbours;
    ASSERT_EQ(fdGatherGradientNeighbours(grid, cell, grid.GetCellCenter(cell), values, neighbours),
              2);
    EXPECT_EQ(CellNumbers(neighbours), (std::vector{grid.CellIndex(5, 4), grid.CellIndex(4, 6)}));
    EXPECT_EQ(neighbours[1].value, 5.0f);
    EXPECT_EQ(neighbours[1].planA, 3.5);
    EXPECT_EQ(neighbours[1].planB, 5.5);
    EXPECT_EQ(neighbours[1].distanceSquared, 4.0);

    fdAccumulateGradientEquations(3.5, 3.5, 1.0, neighbours, 2);
    const fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    EXPECT_EQ(workspace.normalMatrix[0], (std::array{1.0, 0.0}));
    EXPECT_EQ(workspace.normalMatrix[1], (std::array{4.0, 0.0}));
    EXPECT_EQ(workspace.rightHandSide, (std::array{2.0, 8.0}));

    // The three values lie on one plane rising by 2 along both axes.
    fdInitGradientWorkspace(grid, 49);
    ASSERT_TRUE(fdComputeCellGradients(grid, values));
    for (const auto &[i, j] : {std::pair{4, 4}, {5, 4}, {4, 6}}) {
        const std::size_t index = static_cast<std::size_t>(grid.CellIndex(i, j) - 1);
        EXPECT_FLOAT_EQ(workspace.gradientX[index], 2.0f) << i << "," << j;
        EXPECT_FLOAT_EQ(workspace.gradientY[index], 2.0f) << i << "," << j;
    }
}

TEST_F(GradientWorkspace, WiderWindowsAreSearchedUntilTwoNeighboursAreFound) {
    struct Case {
        std::vector<std::pair<int, int>> others;
        std::vector<std::pair<int, int>> found; // in their order
    };
    const Case cases[] = {
        {{}, {}},                               // isolated
        {{{6, 1}}, {}},                         // five cells away
        {{{8, 6}}, {{8, 6}}},                   // one, found by every window
        {{{9, 6}, {6, 3}}, {{9, 6}, {6, 3}}},   // both three away: the 7 x 7 window
        {{{8, 6}, {6, 10}}, {{8, 6}, {6, 10}}}, // two and four away: the 9 x 9 window
        {{{8, 6}, {9, 9}, {6, 1}}, {{8, 6}, {9, 9}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        TestGradientGrid grid(11, 11);
        grid.SetAllActive(false);
        grid.SetActive(6, 6, true);
        for (const auto &[i, j] : c.others)
            grid.SetActive(i, j, true);
        std::vector<fdGradientNeighbour> neighbours;
        const int cell = grid.CellIndex(6, 6);
        const std::vector<float> values(121, 1.0f);
        EXPECT_EQ(
            fdGatherGradientNeighbours(grid, cell, grid.GetCellCenter(cell), values, neighbours),
            static_cast<int>(c.found.size()));
        std::vector<int> expected;
        for (const auto &[i, j] : c.found)
            expected.push_back(grid.CellIndex(i, j));
        EXPECT_EQ(CellNumbers(neighbours), expected);
    }
}

TEST_F(GradientWorkspace, ADenseGridStopsAtTheFirstWindowWithTheFarthestLast) {
    TestGradientGrid grid(9, 9, 1, 3);
    grid.planeLevel = 7.0;
    const std::vector<float> values(81, 0.0f);
    std::vector<fdGradientNeighbour> neighbours;
    const int cell = grid.CellIndex(5, 5);
    ASSERT_EQ(fdGatherGradientNeighbours(grid, cell, grid.GetCellCenter(cell), values, neighbours),
              24);
    // The first of the four equally far corners is swapped with the last.
    EXPECT_EQ(neighbours.back().cellNumber, grid.CellIndex(3, 3));
    EXPECT_EQ(neighbours.back().distanceSquared, 8.0);
    EXPECT_EQ(neighbours.front().cellNumber, grid.CellIndex(7, 7));
    EXPECT_EQ(neighbours[1].cellNumber, grid.CellIndex(4, 3));
    // The plan of a grid in x and z.
    EXPECT_EQ(neighbours.back().planA, 2.5);
    EXPECT_EQ(neighbours.back().planB, 2.5);
}

TEST_F(GradientWorkspace, MoreThanTwoNeighboursAreWeightedByDistanceWithoutTheFarthest) {
    const std::vector<fdGradientNeighbour> neighbours = {
        {2.0f, 1.0, 0.0, 1.0, 2}, {3.0f, 0.0, 1.0, 1.0, 3}, {9.0f, 2.0, 0.0, 4.0, 4}};
    const fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    // ((2 - 1) / (2 * 1))^2 for both near ones.
    fdAccumulateGradientEquations(0.0, 0.0, 1.0, neighbours, 3);
    EXPECT_EQ(workspace.normalMatrix[0], (std::array{0.25, 0.0}));
    EXPECT_EQ(workspace.normalMatrix[1], (std::array{0.25, 0.0}));
    EXPECT_EQ(workspace.rightHandSide, (std::array{0.25, 0.5}));

    fdAccumulateGradientEquations(0.0, 0.0, 1.0, neighbours, 1);
    EXPECT_EQ(workspace.normalMatrix[0], (std::array{0.0, 0.0}));
    EXPECT_EQ(workspace.rightHandSide, (std::array{0.0, 0.0}));
    EXPECT_THROW(fdAccumulateGradientEquations(0.0, 0.0, 1.0, neighbours, 4), std::out_of_range);
}

TEST_F(GradientWorkspace, CellsBeyondTheAllocatedCountAreRefused) {
    TestGradientGrid grid(3, 3);
    const std::vector<float> values = grid.Values([](double a, double b) { return a + b; });
    fdInitGradientWorkspace(grid, 4);
    fdGetGradientWorkspace().gradientX[3] = 6.0f;
    EXPECT_THROW(fdComputeCellGradients(grid, values), std::out_of_range);
    EXPECT_THROW(fdGetNodeValue(grid, grid.NodePoint(3, 3), grid.NodeNumber(3, 3), values),
                 std::out_of_range);
    EXPECT_EQ(fdGetGradientWorkspace().gradientX, (std::vector{0.0f, 0.0f, 0.0f, 6.0f}));
    // Node 17 of a 3 x 3 grid's 4 x 4 nodes does not exist.
    EXPECT_THROW(fdGetNodeValue(grid, {}, 17, values), std::out_of_range);

    fdInitGradientWorkspace(grid, 9);
    const std::vector<float> tooFew(values.begin(), values.begin() + 8);
    EXPECT_THROW(fdComputeCellGradients(grid, tooFew), std::out_of_range);
    std::vector<fdGradientNeighbour> neighbours;
    EXPECT_THROW(fdGatherGradientNeighbours(grid, 1, grid.GetCellCenter(1), tooFew, neighbours),
                 std::out_of_range);
    EXPECT_THROW(fdInitGradientWorkspace(grid, -1), std::invalid_argument);
    EXPECT_EQ(fdGetGradientWorkspace().gradientX.size(), 9u);

    // A grid whose values lie on its nodes keeps the workspace as it is.
    grid.cellCentred = false;
    fdInitGradientWorkspace(grid, 2);
    EXPECT_EQ(fdGetGradientWorkspace().gradientX.size(), 9u);
}

TEST_F(GradientWorkspace, PushedArraysComeBackWithTheirValues) {
    TestGradientGrid grid(2, 2);
    fdInitGradientWorkspace(grid, 4);
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    workspace.gradientX[1] = 7.0f;
    workspace.gradientY[2] = 8.0f;
    fdPushGradientArrays(9);
    EXPECT_EQ(workspace.gradientX.size(), 9u);
    EXPECT_EQ(workspace.gradientY.size(), 9u);
    EXPECT_THROW(fdPushGradientArrays(3), std::logic_error);
    EXPECT_EQ(workspace.gradientX.size(), 9u);
    fdPopGradientArrays();
    EXPECT_EQ(workspace.gradientX, (std::vector{0.0f, 7.0f, 0.0f, 0.0f}));
    EXPECT_EQ(workspace.gradientY, (std::vector{0.0f, 0.0f, 8.0f, 0.0f}));
    EXPECT_FALSE(workspace.savedGradientX.has_value());
}
