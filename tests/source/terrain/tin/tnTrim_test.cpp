#include "source/terrain/tin/tnTrim.h"

#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// The active TIN: a 7 by 7 lattice of vertices 0 to 60 apart, triangulated.
class Trimming : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        std::vector<Pt3d> points;
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                points.emplace_back(i * 10.0 + j * 1e-3, j * 10.0 + i * 1e-3, i + j);
        yvd_test::AddTinVertices(*tin, points);
        vrTriangulate(tin->vertices, tin->triangles, false, nullptr);
    }
    void TearDown() override {
        vwSetPolygonEntry(nullptr);
        vwSetWindowToWorldConverter(nullptr);
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
    }
    // The vertices left, by their lattice position.
    std::set<std::pair<int, int>> Left() const {
        std::set<std::pair<int, int>> left;
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            left.emplace(static_cast<int>(v->x / 10 + 0.5), static_cast<int>(v->y / 10 + 0.5));
        return left;
    }

    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(Trimming, ADrawnPolygonKeepsWhatLiesInsideOrOnIt) {
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = Pt3d(window.x, window.y, 0);
        return true;
    });
    // Too few points to enclose anything: nothing happens.
    vwSetPolygonEntry([](std::vector<Pt2i> &points) {
        points = {{10, 10}, {40, 10}};
        return true;
    });
    tnTrimCommand();
    EXPECT_EQ(tin->vertices.count, 49);

    // The square from (10, 10) to (30, 30), its corners on lattice points
    // within the shared tolerance of none: the lattice is shaken by 1e-3.
    vwSetPolygonEntry([](std::vector<Pt2i> &points) {
        points = {{9, 9}, {9, 31}, {31, 31}, {31, 9}};
        return true;
    });
    tnTrimCommand();
    std::set<std::pair<int, int>> expected;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            expected.emplace(i, j);
    EXPECT_EQ(Left(), expected);
    EXPECT_EQ(tin->triangles.count, 8);
    std::vector<int> ids;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next)
        ids.push_back(v->id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(Trimming, SelectedPolygonsKeepTheirBoundaryAndLoseTheirHoles) {
    tnTrimToSelectedPolygons();
    EXPECT_EQ(tin->vertices.count, 49);

    yvd_test::FeatureCoverage coverage;
    // Outer boundary through lattice points (1, 1) to (5, 5) exactly at
    // their positions; a hole strictly around (3, 3).
    auto at = [](int i, int j) { return Pt3d(i * 10.0 + j * 1e-3, j * 10.0 + i * 1e-3, 0); };
    coverage.Arc({at(1, 1), at(1, 5), at(5, 5), at(5, 1), at(1, 1)});
    coverage.Arc({{25, 25, 0}, {25, 35, 0}, {35, 35, 0}, {35, 25, 0}, {25, 25, 0}});
    feBuildPolysFromSelectedArcs(true, coverage.get());
    auto *previous = feGetActiveCoverage();
    feSetActiveCoverage(coverage.get(), false);
    // After the universal polygon: the ring with its hole.
    coverage.Polys().at(1)->SetSelected(1);
    tnTrimToSelectedPolygons();
    feSetActiveCoverage(previous, false);
    std::set<std::pair<int, int>> expected;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            if (i != 3 || j != 3)
                expected.emplace(i, j);
    EXPECT_EQ(Left(), expected);
    yvd_test::ExpectTinInvariants(*tin);
}
