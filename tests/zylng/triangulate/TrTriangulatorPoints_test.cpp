#include "zylng/triangulate/TrTriangulatorPoints.h"

#include "zylng/triangulate/TriangulateTesting.h"
#include "zylng/triangulate/triangulate.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::RecordingObserver;

const std::vector<Pt3d> kFivePoints = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {5, 10, 0}, {15, 10, 0}};

} // namespace

TEST(TrTriangulatorPoints, FivePointsGiveThreeTrianglesAndTheirLists) {
    std::vector<int> tris;
    std::vector<std::vector<int>> lists;
    zyl::TrTriangulatorPoints triangulator(kFivePoints, tris, &lists);
    auto observer = std::make_shared<RecordingObserver>();
    triangulator.AttachObserver(observer);
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 1, 2, 4, 1, 4, 3}), tris);
    EXPECT_EQ((std::vector<std::vector<int>>{{0}, {0, 1, 2}, {1}, {0, 2}, {1, 2}}), lists);
    EXPECT_EQ((std::vector<std::string>{"Triangulating Points"}), observer->operations);
    ASSERT_EQ(3u, observer->progress.size());
    EXPECT_DOUBLE_EQ(0.3, observer->progress[0]);
    EXPECT_DOUBLE_EQ(0.9, observer->progress.back());
}

TEST(TrTriangulatorPoints, ReadsThePointsInOrder) {
    std::vector<int> tris;
    zyl::TrTriangulatorPoints triangulator(kFivePoints, tris);
    EXPECT_EQ(5, triangulator.PointCount());
    EXPECT_EQ(0, triangulator.CurrentPointId());
    triangulator.AdvancePoint();
    EXPECT_EQ(1, triangulator.CurrentPointId());
    EXPECT_EQ(kFivePoints[1], triangulator.CurrentPointLocation());
}

TEST(TrTriangulatorPoints, APointInNoTriangleKeepsAnEmptyList) {
    // Points 0 and 2 are equal: one of them lies in no triangle.
    const std::vector<Pt3d> pts = {{0, 0}, {10, 0}, {0, 0}, {0, 10}};
    std::vector<int> tris;
    std::vector<std::vector<int>> lists;
    zyl::TrTriangulatorPoints triangulator(pts, tris, &lists);
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    ASSERT_EQ(4u, lists.size());
    EXPECT_EQ(3u, tris.size());
    EXPECT_TRUE(lists[0].empty() != lists[2].empty());
}

TEST(TrTriangulatorPoints, FewerThanThreePointsChangeNothing) {
    const std::vector<Pt3d> pts = {{0, 0}, {10, 0}};
    std::vector<int> tris;
    std::vector<std::vector<int>> lists(1);
    zyl::TrTriangulatorPoints triangulator(pts, tris, &lists);
    auto observer = std::make_shared<RecordingObserver>();
    triangulator.AttachObserver(observer);
    EXPECT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(1u, lists.size());
    EXPECT_TRUE(observer->operations.empty());
    EXPECT_TRUE(observer->progress.empty());
}

TEST(TrTriangulatorPoints, WithoutListsOnlyTheTrianglesChange) {
    std::vector<int> tris;
    zyl::TrTriangulatorPoints triangulator(kFivePoints, tris, nullptr);
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_EQ(9u, tris.size());
}

TEST(TrTriangulatorPoints, ProgressApproachesThreeForManyPoints) {
    std::vector<Pt3d> pts;
    unsigned state = 5;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1103515245u + 12345u;
        const double x = (state >> 8) % 100000;
        state = state * 1103515245u + 12345u;
        const double y = (state >> 8) % 100000;
        pts.emplace_back(x, y);
    }
    std::vector<int> tris;
    zyl::TrTriangulatorPoints triangulator(pts, tris);
    auto observer = std::make_shared<RecordingObserver>();
    triangulator.AttachObserver(observer);
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_GT(observer->progress.back(), 2.9);
    EXPECT_LT(observer->progress.back(), 3.0);
}

TEST(trSignedArea, IsPositiveCounterClockwise) {
    EXPECT_EQ(50.0, zyl::trSignedArea({0, 0}, {10, 0}, {0, 10}));
    EXPECT_EQ(-50.0, zyl::trSignedArea({0, 0}, {0, 10}, {10, 0}));
}
