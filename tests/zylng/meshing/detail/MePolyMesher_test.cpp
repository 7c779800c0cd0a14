#include "zylng/meshing/detail/MePolyMesher.h"

#include "support/KernelLogLines.h"
#include "zylng/geometry/GmPolygon.h"
#include "zylng/geometry/geoms.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include <gtest/gtest.h>

using zyl::MePolyMesherImpl;

namespace {

std::vector<Pt3d> MeshPts22() {
    return {{0, -10}, {10, -10}, {20, -10}, {30, -10}, {40, -10}, {5, -5}, {15, -5}, {25, -5},
            {35, -5}, {0, 0},    {10, 0},   {20, 0},   {30, 0},   {5, 5},  {15, 5},  {25, 5},
            {35, 5},  {0, 10},   {10, 10},  {20, 10},  {30, 10},  {40, 10}};
}

std::vector<Pt3d> Pick(const std::vector<Pt3d> &a_pts, const std::vector<int> &a_idxs) {
    std::vector<Pt3d> picked;
    for (int i : a_idxs)
        picked.push_back(a_pts[i]);
    return picked;
}

// Meshes the given points as they are, without paving.
bool MeshGivenPoints(MePolyMesherImpl &a_mesher, const std::vector<Pt3d> &a_pts,
                     const std::vector<Pt3d> &a_outer,
                     const std::vector<std::vector<Pt3d>> &a_holes, std::vector<Pt3d> &a_points,
                     std::vector<int> &a_triangles) {
    a_mesher.SetSkipPaving(true);
    a_mesher.MeshPoints() = a_pts;
    return a_mesher.MeshPolygon(a_outer, a_holes, 1.0, a_points, a_triangles);
}

double SignedArea(const std::vector<Pt3d> &a_pts, const int *a_tri) {
    const Pt3d &a = a_pts[a_tri[0]], &b = a_pts[a_tri[1]], &c = a_pts[a_tri[2]];
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

} // namespace

TEST(MePolyMesher, KeepsTheTrianglesRightOfEveryBoundary) {
    const std::vector<Pt3d> pts = MeshPts22();
    MePolyMesherImpl mesher;
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    ASSERT_TRUE(MeshGivenPoints(
        mesher, pts, Pick(pts, {9, 17, 18, 19, 20, 21, 16, 8, 4, 3, 2, 1, 0}),
        {Pick(pts, {14, 13, 5, 10}), Pick(pts, {7, 15, 11, 6})}, points, triangles));
    EXPECT_EQ(triangles,
              (std::vector<int>{0,  5,  9,  5,  0,  1,  1,  2,  6,  14, 6,  11, 1,  6,  5,
                                5,  6,  10, 9,  13, 17, 17, 13, 18, 14, 10, 6,  18, 14, 19,
                                14, 18, 13, 9,  5,  13, 6,  2,  7,  3,  4,  8,  3,  8,  7,
                                7,  2,  3,  12, 7,  8,  19, 15, 20, 15, 19, 11, 12, 15, 7,
                                15, 12, 16, 20, 16, 21, 16, 20, 15, 12, 8,  16, 11, 19, 14}));
    ASSERT_EQ(points.size(), pts.size());
    for (size_t k = 0; k < pts.size(); ++k) {
        if (k != 12) {
            EXPECT_EQ(points[k], pts[k]) << k;
        }
    }
    EXPECT_NEAR(mesher.XyTol(), 4.47213595e-8, 1e-16);
    EXPECT_TRUE(mesher.MeshPoints().empty());
}

TEST(MePolyMesher, ClosingSegmentsAreForcedSoTheFillCannotLeak) {
    // A square with a notch whose long edge closes the boundary and crosses
    // the Delaunay edges of the points near it.
    const std::vector<Pt3d> outer = {{5, 8}, {4, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {6, 0}};
    std::vector<Pt3d> pts = outer;
    pts.insert(pts.end(), {{2, 5}, {8, 5}, {5.7, 4.2}, {2, 2}, {8, 8}});
    MePolyMesherImpl mesher;
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    ASSERT_TRUE(MeshGivenPoints(mesher, pts, outer, {}, points, triangles));
    const std::shared_ptr<zyl::GmPolygon> polygon = zyl::GmPolygon::New();
    polygon->Setup(outer, {});
    double area = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        area += SignedArea(points, &triangles[t]);
        const Pt3d centroid =
            (points[triangles[t]] + points[triangles[t + 1]] + points[triangles[t + 2]]) / 3.0;
        EXPECT_TRUE(polygon->Within(centroid)) << centroid.x << " " << centroid.y;
    }
    EXPECT_NEAR(area, 92.0, 1e-9);
}

TEST(MePolyMesher, ToleranceFollowsTheOuterBoundaryExtents) {
    struct Case {
        std::vector<Pt3d> outer;
        double tol;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {0, 20}, {40, 20}, {40, 0}}, 1e-9 * 44.721359549995796},
        {{{0, 0}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}}, 1e-9},
    };
    for (const Case &c : cases) {
        MePolyMesherImpl mesher;
        std::vector<Pt3d> points;
        std::vector<int> triangles;
        MeshGivenPoints(mesher, c.outer, c.outer, {}, points, triangles);
        EXPECT_DOUBLE_EQ(mesher.XyTol(), c.tol);
    }
}

TEST(MePolyMesher, ABoundaryPointMissingFromTheMeshFailsAndLeavesTheLists) {
    yvd_test::KernelLogLines log;
    const std::vector<Pt3d> outer = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    MePolyMesherImpl mesher;
    std::vector<Pt3d> points = {{7, 7}};
    std::vector<int> triangles = {1, 2, 3};
    EXPECT_FALSE(
        MeshGivenPoints(mesher, {{0, 0}, {0, 10}, {10, 10}, {5, 5}}, outer, {}, points, triangles));
    EXPECT_EQ(points, (std::vector<Pt3d>{{7, 7}}));
    EXPECT_EQ(triangles, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Polygon point not in mesh points."});

    // The mesher starts afresh after the failure.
    const std::vector<Pt3d> good = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}};
    ASSERT_TRUE(MeshGivenPoints(mesher, good, outer, {}, points, triangles));
    MePolyMesherImpl fresh;
    std::vector<Pt3d> freshPoints;
    std::vector<int> freshTriangles;
    ASSERT_TRUE(MeshGivenPoints(fresh, good, outer, {}, freshPoints, freshTriangles));
    EXPECT_EQ(triangles, freshTriangles);
    EXPECT_EQ(triangles.size(), 12u);
}

TEST(MePolyMesher, RefinePointsLeaveTheMeshUnchanged) {
    zyl::MeMultiPolyMesherInput input;
    input.oPolys = {{{0, 0}, {0, 2}, {0, 4}, {2, 4}, {4, 4}, {4, 2}, {4, 0}, {2, 0}}};
    std::vector<Pt3d> plainPts, refinedPts;
    std::vector<int> plainTris, refinedTris;
    ASSERT_TRUE(zyl::MePolyMesher::New()->MeshIt(input, 0, plainPts, plainTris));
    input.refPts = {{2, 2}};
    input.refSizes = {0.5};
    input.refFlags = {1};
    ASSERT_TRUE(zyl::MePolyMesher::New()->MeshIt(input, 0, refinedPts, refinedTris));
    EXPECT_EQ(refinedPts, plainPts);
    EXPECT_EQ(refinedTris, plainTris);
    EXPECT_FALSE(plainTris.empty());
}

TEST(MePolyMesher, APolygonIndexBeyondTheInputIsRefused) {
    zyl::MeMultiPolyMesherInput input;
    input.oPolys = {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {{4, 0}, {4, 2}, {6, 2}, {6, 0}}};
    input.bias = {1.0};
    std::vector<Pt3d> points = {{7, 7}};
    std::vector<int> triangles;
    for (size_t index : {1, 2}) {
        EXPECT_FALSE(zyl::MePolyMesher::New()->MeshIt(input, index, points, triangles));
        EXPECT_EQ(points.size(), 1u);
    }
}
