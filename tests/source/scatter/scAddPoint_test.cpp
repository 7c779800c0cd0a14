#include "source/scatter/scAddPoint.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The active scatter set of points 1 to 3 at (i, 0, 10 i).
class ScatterPoints : public ::testing::Test {
  protected:
    void SetUp() override {
        vrInitVertexSet(scatter.vertices, nullptr);
        for (int i = 1; i <= 3; ++i) {
            const Pt3d at(i, 0, 10 * i);
            vertexrec *v = nullptr;
            vrNewVertex(scatter.vertices, v, nullptr, false, &at);
        }
        scActiveScatterSet = &scatter;
        tnOptions() = {};
    }
    void TearDown() override {
        scActiveScatterSet = nullptr;
        vrClearVertices(scatter.vertices, nullptr);
        vwSetWindowToWorldConverter(nullptr);
        tnOptions() = {};
    }
    functionrec *AddDataset(const std::vector<yvd_test::StepValues> &steps) {
        functionrec *dataset = fnNewFunction(&scatter.vertices.scalarDatasets, 0, nullptr, 0);
        yvd_test::WriteDatasetSteps(*dataset, steps);
        return dataset;
    }
    std::vector<float> Values(functionrec *dataset, int step) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        EXPECT_TRUE(dataset->GetValues(step, values, flags, &scatter.vertices.count,
                                       &scatter.vertices.count));
        return values;
    }
    // The value of each point in its id's slot.
    std::vector<float> ById(const std::vector<float> &values) {
        std::vector<float> byPoint;
        for (const vertexrec *v = scatter.vertices.head; v; v = v->next)
            byPoint.push_back(values.at(static_cast<std::size_t>(v->id - 1)));
        return byPoint;
    }
    scatterrec scatter;
};

} // namespace

TEST_F(ScatterPoints, ANewPointTakesItsZInEveryStepOfEveryDataset) {
    functionrec *first = AddDataset({{0, {1, 2, 3}, {}}, {1, {10, 20, 30}, {}}});
    functionrec *second = AddDataset({{5, {-1, -2, -3}, {}}, {6, {0, 0, 100}, {}}});
    vertexrec *added = nullptr;
    scAddPointWithDatasets(scatter, added, 9, 9, 7);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(scatter.vertices.head, added);
    EXPECT_EQ(scatter.vertices.count, 4);
    struct Case {
        functionrec *dataset;
        int step;
        double time;
        std::vector<float> byPoint; // the new point first, then points 3, 2, 1
        double min, max;
    };
    const Case cases[] = {
        {first, 0, 0, {7, 3, 2, 1}, 1, 7},
        {first, 1, 1, {7, 30, 20, 10}, 7, 30},
        {second, 0, 5, {7, -3, -2, -1}, -3, 7},
        {second, 1, 6, {7, 100, 0, 0}, 0, 100},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(ById(Values(k.dataset, k.step)), k.byPoint) << k.time;
        EXPECT_EQ(k.dataset->GetTime(k.step), k.time);
        EXPECT_EQ(k.dataset->GetTimeStepMin(k.step), k.min) << k.time;
        EXPECT_EQ(k.dataset->GetTimeStepMax(k.step), k.max) << k.time;
    }
    EXPECT_EQ(first->activeStep, first->steps.get());
}

TEST_F(ScatterPoints, WithoutDatasetStepsTheElevationsBecomeTheDataset) {
    vertexrec *added = nullptr;
    scAddPointWithDatasets(scatter, added, 9, 9, 7);
    ASSERT_NE(added, nullptr);
    functionrec *elevation = scatter.vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(ById(Values(elevation, 0)), (std::vector<float>{7, 30, 20, 10}));
}

TEST_F(ScatterPoints, TheToolAsksForTheValueAndCancelAddsNothing) {
    yvd_test::CapturedMessages messages;
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = Pt3d(window.x, window.y, 0);
        return true;
    });
    tnOptions().defaultZ = 4;
    EXPECT_EQ(scAddPointAtCursor(Pt2i(5, 5)), 4);
    EXPECT_EQ(scatter.vertices.count, 3);
    EXPECT_EQ(messages.prompts, std::vector<std::string>{"Confirm vertex value"});
    messages.numberAnswer = 8;
    EXPECT_EQ(scAddPointAtCursor(Pt2i(5, 5)), 8);
    EXPECT_EQ(scatter.vertices.count, 4);
    EXPECT_EQ(scatter.vertices.head->z, 8);
    EXPECT_EQ(scAddPointAtCursor(Pt2i(2, 0)), 4);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Vertex already exists at that location."});
    scActiveScatterSet = nullptr;
    scAddPointAtCursor(Pt2i(7, 7));
    EXPECT_EQ(messages.beeps, 1);
}
