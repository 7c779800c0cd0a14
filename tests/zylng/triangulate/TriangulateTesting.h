#pragma once
// Helpers shared by the triangulation tests.
#include "zylng/misc/Observer.h"
#include "zylng/triangulate/TrTinGeom.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triPredicates.h"
#include "zylng/triangulate/triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace yvd_test {

struct RecordingObserver : zyl::Observer {
    std::vector<std::string> operations;
    std::vector<double> progress;
    void ReportProgress(double a_fraction) override { progress.push_back(a_fraction); }
    void BeginOperation(const std::string &a_text) override { operations.push_back(a_text); }
};

// A TIN with the caller-side containers it shares.
struct SharedTin {
    std::shared_ptr<std::vector<Pt3d>> pts;
    std::shared_ptr<std::vector<int>> tris;
    std::shared_ptr<std::vector<std::vector<int>>> lists;
    std::shared_ptr<zyl::TrTinGeom> geom = zyl::TrTinGeom::New();
};

inline SharedTin MakeSharedTin(std::vector<Pt3d> a_pts, std::vector<int> a_tris,
                               std::vector<std::vector<int>> a_lists) {
    SharedTin tin;
    tin.pts = std::make_shared<std::vector<Pt3d>>(std::move(a_pts));
    tin.tris = std::make_shared<std::vector<int>>(std::move(a_tris));
    tin.lists = std::make_shared<std::vector<std::vector<int>>>(std::move(a_lists));
    tin.geom->SetContents(tin.pts, tin.tris, tin.lists);
    return tin;
}

// The points triangulated by the engine into a TIN.
inline SharedTin TriangulatedTin(std::vector<Pt3d> a_pts) {
    SharedTin tin = MakeSharedTin(std::move(a_pts), {}, {});
    zyl::TrTriangulatorPoints triangulator(*tin.pts, *tin.tris, tin.lists.get());
    EXPECT_TRUE(zyl::trTriangulateIt(triangulator));
    return tin;
}

// Counter-clockwise triangles (exact test), each directed edge once, and
// each per-point list holding exactly the triangles of its point.
inline void ExpectValidTin(const zyl::TrTinGeom &a_tin) {
    zyl::TriVars vars;
    zyl::triPredicateInit(vars);
    const std::vector<Pt3d> &pts = a_tin.Points();
    const std::vector<int> &tris = a_tin.Triangles();
    std::map<std::pair<int, int>, int> edges;
    std::vector<std::vector<int>> lists(pts.size());
    for (int t = 0; t < static_cast<int>(a_tin.TriangleCount()); ++t) {
        const int *v = &tris[3 * t];
        ASSERT_GT(zyl::triOrient(&pts[v[0]].x, &pts[v[1]].x, &pts[v[2]].x, vars), 0.0) << t;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(edges.emplace(std::make_pair(v[k], v[(k + 1) % 3]), t).second);
            lists[v[k]].push_back(t);
        }
    }
    for (size_t p = 0; p < pts.size(); ++p) {
        std::vector<int> held = a_tin.TrianglesOfPoints()[p];
        std::sort(held.begin(), held.end());
        ASSERT_EQ(lists[p], held) << p;
    }
}

} // namespace yvd_test
