#include "shared/datasets/GageInterpolation.h"

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/GageGrid.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using yvd_test::GageOnGrid;
using yvd_test::GageStep;
using yvd_test::WriteGageSteps;

gagerec GagePlacedAt(double x, double y) {
    gagerec gage;
    gage.location = Pt3d(x, y, 0);
    return gage;
}

std::vector<float> NodeNumbersTimes(float factor) {
    std::vector<float> values;
    for (int node = 1; node <= 9; ++node)
        values.push_back(factor * node);
    return values;
}

} // namespace

TEST(GageWeights, InverseSquaredDistancesWithTheSnapAndTheActivityFlags) {
    const unsigned char someInactive[] = {1, 0, 1};
    const unsigned char noneActive[] = {0, 0, 0};
    const struct {
        std::vector<double> distances;
        const unsigned char *flags;
        std::vector<double> weights;
    } cases[] = {
        {{1, 1, 2}, nullptr, {0.4, 0.4, 0.2}},
        {{0, 1, 4}, nullptr, {1e10 / (1e10 + 1.25), 1 / (1e10 + 1.25), 0.25 / (1e10 + 1.25)}},
        {{1, 1, 2}, someInactive, {2.0 / 3.0, 0, 1.0 / 3.0}},
        {{1, 1, 2}, noneActive, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        std::vector<double> weights;
        gaiComputeWeights({0, 1, 2}, c.distances, c.flags, 0, weights);
        ASSERT_EQ(weights.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(weights[k], c.weights[k]) << k;
    }
    const float values[] = {5, 7, 9};
    EXPECT_DOUBLE_EQ(gaiWeightedScalar({2, 0}, values, {0.25, 0.75}), 0.25 * 9 + 0.75 * 5);
    EXPECT_EQ(gaiWeightedVector({1}, {{1, 1, 1}, {2, 4, 6}}, {0.5}), Pt3d(1, 2, 3));
}

TEST_F(GageOnGrid, NodeValuesAreWeightedFromTheCellCornersOrTakenFromTheNearest) {
    functionrec *dataset = Dataset({{0, NodeNumbersTimes(1), {}}, {60, NodeNumbersTimes(10), {}}});
    // Squared distances to the corner nodes 1 (0, 2), 4 (0, 1), 5 (1, 1), 2 (1, 2).
    const double w1 = 1 / 0.125, w4 = 1 / 0.625, w5 = 1 / 1.125, w2 = 1 / 0.625;
    const double expected = (w1 * 1 + w4 * 4 + w5 * 5 + w2 * 2) / (w1 + w4 + w5 + w2);
    for (const int method : {0, 1}) {
        gaGages().settings.interpolationMethod = method;
        std::vector<double> times, values;
        gaiGet2DGridGageSeries(GagePlacedAt(0.25, 1.75), dataset, times, values);
        EXPECT_EQ(times, (std::vector<double>{0, 60}));
        const double first = method == 0 ? expected : 1.0;
        ASSERT_EQ(values.size(), 2u);
        EXPECT_NEAR(values[0], first, 1e-6);
        EXPECT_NEAR(values[1], 10 * first, 1e-5);
    }
}

TEST_F(GageOnGrid, AnInactiveCellSilencesOnlyTheNodesWithNoOtherActiveCell) {
    gaGages().settings.interpolationMethod = 0;
    // Cell 1 (top left) off: node 1 touches no other cell; nodes 2, 4, 5 do.
    functionrec *dataset =
        Dataset({{0, NodeNumbersTimes(1), {0, 1, 1, 1}}, {1, NodeNumbersTimes(1), {0, 0, 0, 0}}});
    std::vector<double> times, values;
    gaiGet2DGridGageSeries(GagePlacedAt(0.25, 1.75), dataset, times, values);
    const double w4 = 1 / 0.625, w5 = 1 / 1.125, w2 = 1 / 0.625;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], (w4 * 4 + w5 * 5 + w2 * 2) / (w4 + w5 + w2), 1e-6);
    EXPECT_EQ(values[1], 0);
}

TEST_F(GageOnGrid, CellValuesComeFromTheCellsAroundTheNearestNode) {
    grid.type = 1;
    gaGages().settings.interpolationMethod = 0;
    functionrec *dataset = Dataset({{0, {1, 2, 3, 4}, {}}, {1, {2, 4, 6, 8}, {}}});
    // Nearest node is the centre (1, 1): all four cell centres lie equally far.
    std::vector<double> times, values;
    gaiGet2DGridGageSeries(GagePlacedAt(0.9, 1.1), dataset, times, values);
    ASSERT_EQ(values.size(), 2u);
    const double d1 = 0.4 * 0.4 + 0.4 * 0.4, d2 = 0.6 * 0.6 + 0.4 * 0.4, d4 = 0.6 * 0.6 + 0.6 * 0.6;
    const double expected =
        (1 / d1 * 1 + 1 / d2 * 2 + 1 / d2 * 3 + 1 / d4 * 4) / (1 / d1 + 2 / d2 + 1 / d4);
    EXPECT_NEAR(values[0], expected, 1e-6);
    EXPECT_NEAR(values[1], 2 * expected, 1e-5);
}

TEST_F(GageOnGrid, EveryGageInsideTheGridGetsACurveOfTheDatasetsGroup) {
    functionrec *dataset = Dataset({{0, NodeNumbersTimes(1), {}}, {5, NodeNumbersTimes(2), {}}});
    gagerec *inside = GageAt(2, 0);
    gagerec *outside = GageAt(5, 5);
    gaInterpolateDataSetToGages(dataset);
    ASSERT_EQ(gaGages().groups.size(), 1u);
    EXPECT_EQ(gaGages().groups.front().dataset, dataset);
    EXPECT_TRUE(outside->curves.empty());
    ASSERT_EQ(inside->curves.size(), 1u);
    const gagecurve &curve = inside->curves.front();
    EXPECT_EQ(curve.name, "depth");
    EXPECT_EQ(curve.group, &gaGages().groups.front());
    EXPECT_EQ(curve.count, 2);
    EXPECT_EQ(curve.times, (std::vector<double>{0, 5}));
    EXPECT_EQ(curve.values, (std::vector<double>{9, 18}));
    EXPECT_EQ(curve.minimum, 9);
    EXPECT_EQ(curve.maximum, 18);

    // A dataset of one step, or of no list of the grid, makes no curve.
    functionrec *single = Dataset({{0, NodeNumbersTimes(1), {}}});
    FunctionList other;
    functionrec *stranger = fnNewFunction(&other, 109, nullptr, 0);
    WriteGageSteps(*stranger, 4, {{0, NodeNumbersTimes(1), {}}, {5, NodeNumbersTimes(2), {}}});
    gaInterpolateDataSetToGages(single);
    gaInterpolateDataSetToGages(stranger);
    fnDeleteAllFunctions(&other);
    EXPECT_EQ(inside->curves.size(), 1u);
}

TEST_F(GageOnGrid, AFailedReadEndsTheCurveWithAWarning) {
    functionrec *dataset = Dataset({{0, NodeNumbersTimes(1), {}}, {5, NodeNumbersTimes(2), {}}});
    gagerec *gage = GageAt(1, 1);
    dataset->steps->next->offset = 1 << 20;
    yvd_test::CapturedMessages messages;
    gaInterpolateDataSetToGages(dataset);
    ASSERT_EQ(gage->curves.size(), 1u);
    EXPECT_EQ(gage->curves.front().count, 1);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(),
              (std::pair<int, std::string>{2, "error getting scalar data for gage"}));
}

TEST(GageOnTin, AGageOnAVertexTakesThatVertexValue) {
    gaGages() = GageState{};
    gaGages().settings.interpolationMethod = 0;
    tinrecord tin;
    const auto vertices = yvd_test::AddTinVertices(tin, {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}});
    yvd_test::AddTinTriangles(tin, vertices, {{0, 1, 2}});
    tnActivateTin(&tin);
    frameCurrentModuleHook() = [] { return 0; };
    FunctionList &list = tin.vertices.scalarDatasets;
    functionrec *dataset = fnNewFunction(&list, 109, nullptr, 0);
    WriteGageSteps(*dataset, 3, {{0, {1, 2, 3}, {}}, {1, {4, 5, 6}, {}}});
    const vertexrec *second = vertices[1];
    gagerec *gage = gaCreateGage();
    gage->location = Pt3d(second->x, second->y, 0);
    gaInterpolateDataSetToGages(dataset);
    ASSERT_EQ(gage->curves.size(), 1u);
    const gagecurve &curve = gage->curves.front();
    ASSERT_EQ(curve.values.size(), 2u);
    EXPECT_NEAR(curve.values[0], second->id, 1e-8);
    EXPECT_NEAR(curve.values[1], second->id + 3, 1e-8);

    frameCurrentModuleHook() = nullptr;
    tnActivateTin(nullptr);
    fnDeleteAllFunctions(&list);
    yvd_test::ClearTin(tin);
    gaGages() = GageState{};
}
