#include "zylng/meshing/MeMultiPolyMesher.h"

#include "support/KernelLogLines.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"
#include "zylng/meshing/detail/MeMultiPolyMesherImpl.h"
#include "zylng/meshing/detail/MePolyMesher.h"

#include <gtest/gtest.h>

using zyl::MeMultiPolyMesher;
using zyl::MeMultiPolyMesherInput;

namespace {

const std::vector<Pt3d> kMultiSquare = {{0, 0}, {0, 2}, {0, 4}, {2, 4},
                                        {4, 4}, {4, 2}, {4, 0}, {2, 0}};

} // namespace

TEST(MeMultiPolyMesher, RefusedInputsLogTheirRuleAndKeepTheLists) {
    struct Case {
        MeMultiPolyMesherInput input;
        std::string message;
    };
    const std::vector<Pt3d> tri = {{0, 0}, {0, 1}, {1, 0}};
    std::vector<Case> cases(3);
    cases[0].message = "ZY_ENSURE_TRUE(!oPolys.empty(), false) failed";
    cases[1].input.oPolys = {tri, tri, tri};
    cases[1].input.bias = {1, 1};
    cases[1].message = "ZY_ENSURE_TRUE(bias.empty() || oPolys.size() == bias.size(), false) failed";
    cases[2].input.oPolys = {tri, tri, tri};
    cases[2].input.iPolys = {{}, {}};
    cases[2].message =
        "ZY_ENSURE_TRUE(iPolys.empty() || oPolys.size() == iPolys.size(), false) failed";
    for (const Case &c : cases) {
        yvd_test::KernelLogLines log;
        std::vector<Pt3d> points = {{7, 7}};
        std::vector<int> triangles = {0, 0, 0};
        EXPECT_FALSE(MeMultiPolyMesher::New()->MeshIt(c.input, points, triangles));
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(points.size(), 1u);
        EXPECT_EQ(triangles.size(), 3u);
    }
}

TEST(MeMultiPolyMesher, OnePolygonGivesThePolygonMesh) {
    MeMultiPolyMesherInput input;
    input.oPolys = {kMultiSquare};
    std::vector<Pt3d> points, polyPoints;
    std::vector<int> triangles, polyTriangles;
    ASSERT_TRUE(MeMultiPolyMesher::New()->MeshIt(input, points, triangles));
    ASSERT_TRUE(zyl::MePolyMesher::New()->MeshIt(input, 0, polyPoints, polyTriangles));
    EXPECT_EQ(points, polyPoints);
    EXPECT_EQ(triangles, polyTriangles);
    EXPECT_FALSE(triangles.empty());
}

TEST(MeMultiPolyMesher, LaterMeshesShareTheirCoincidentPoints) {
    struct Case {
        std::vector<Pt3d> points;
        std::vector<int> triangles;
        std::vector<Pt3d> added;
        std::vector<int> renumbered;
    };
    const std::vector<Case> cases = {
        {{{10, 10, 5}, {20, 10}, {10, 0, 7}, {20, 0}},
         {2, 3, 1, 2, 1, 0},
         {{20, 10}, {20, 0}},
         {1, 5, 4, 1, 4, 2}},
        {{{30, 0}, {40, 0}, {40, 10}}, {0, 1, 2}, {{30, 0}, {40, 0}, {40, 10}}, {4, 5, 6}},
        {{{0, 0, 1}, {-10, 0}, {0, -10}}, {0, 1, 2}, {{-10, 0}, {0, -10}}, {0, 4, 5}},
        {{{50, 0}, {50, 0}, {60, 0}}, {0, 1, 2}, {{50, 0}, {60, 0}}, {4, 4, 5}},
        {{{1e-10, 0}, {-10, 0}, {0, -10}}, {0, 1, 2}, {{-10, 0}, {0, -10}}, {0, 4, 5}},
        {{{1e-8, 0}, {-10, 0}, {0, -10}}, {0, 1, 2}, {{1e-8, 0}, {-10, 0}, {0, -10}}, {4, 5, 6}},
    };
    const std::vector<Pt3d> first = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<int> firstTris = {0, 1, 2, 0, 2, 3};
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        zyl::MeMultiPolyMesherImpl mesher;
        mesher.StartRun();
        std::vector<Pt3d> pts = first;
        std::vector<int> tris = firstTris;
        mesher.AppendPolygonMesh(pts, tris);
        pts = cases[k].points;
        tris = cases[k].triangles;
        mesher.AppendPolygonMesh(pts, tris);
        std::vector<Pt3d> expectedPts = first;
        expectedPts.insert(expectedPts.end(), cases[k].added.begin(), cases[k].added.end());
        std::vector<int> expectedTris = firstTris;
        expectedTris.insert(expectedTris.end(), cases[k].renumbered.begin(),
                            cases[k].renumbered.end());
        EXPECT_EQ(mesher.AccumulatedPoints(), expectedPts);
        EXPECT_EQ(mesher.AccumulatedTriangles(), expectedTris);
    }
}
