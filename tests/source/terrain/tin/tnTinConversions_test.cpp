#include "source/terrain/tin/tnTinConversions.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include "source/terrain/grid2d/GridFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

using Location = std::array<double, 3>;

Location LocationOf(const vertexrec *v) { return {v->x, v->y, v->z}; }

// The triangles by their corners' locations, each from its first corner in
// stored order, so that orientation counts.
std::set<std::array<Location, 3>> TrianglesByLocation(const tinrecord &tin) {
    std::set<std::array<Location, 3>> triangles;
    for (const trianglerec *t = tin.triangles.head; t; t = t->next) {
        std::array<Location, 3> corners{LocationOf(t->corner0), LocationOf(t->corner1),
                                        LocationOf(t->corner2)};
        while (corners[0] != std::min({corners[0], corners[1], corners[2]}))
            std::rotate(corners.begin(), corners.begin() + 1, corners.end());
        triangles.insert(corners);
    }
    return triangles;
}

class TinConversions : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    void TearDown() override {
        for (tinrecord *t = tnTinList().head; t; t = t->next)
            yvd_test::ExpectTinInvariants(*t);
        tnDeleteAllTins(tnTinList());
        daDelete2DGrid();
        scActiveScatterSet = nullptr;
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
};

TEST_F(TinConversions, ACopyKeepsTheTrianglesAndNumbersItsVertices) {
    const auto v =
        yvd_test::AddTinVertices(*tin, {{0, 0, 1}, {0, 2, 2}, {2, 2, 3}, {2, 0, 4}, {4, 1, 5}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}, {3, 2, 4}});
    // Gaps in the ids.
    for (int k = 0; k < 5; ++k)
        v[k]->id = 10 * (k + 1);
    tinrecord *copy = tnCopyTin(*tin, tnTinList());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(tnTinList().head, copy);
    EXPECT_EQ(TrianglesByLocation(*copy), TrianglesByLocation(*tin));
    std::set<int> ids;
    for (const vertexrec *c = copy->vertices.head; c; c = c->next)
        ids.insert(c->id);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5}));
    // The copy is its own: changing the source leaves it.
    v[0]->z = 99;
    EXPECT_NE(TrianglesByLocation(*copy), TrianglesByLocation(*tin));
}

TEST_F(TinConversions, AddingVerticesOfATinCopiesEveryOne) {
    tinrecord *other = tnNewTin(tnTinList(), false, nullptr);
    yvd_test::AddTinVertices(*tin, {{1, 1, 1}});
    yvd_test::AddTinVertices(*other, {{1, 1, 1}, {5, 5, 2}});
    tnAddVerticesOfTin(*tin, *other);
    std::vector<Location> locations;
    for (const vertexrec *c = tin->vertices.head; c; c = c->next)
        locations.push_back(LocationOf(c));
    EXPECT_EQ(locations, (std::vector<Location>{{1, 1, 1}, {5, 5, 2}, {1, 1, 1}}));
}

TEST_F(TinConversions, AScatterSetBecomesTheTriangulatedActiveTin) {
    scatterrec scatter;
    scatter.name = "survey";
    scActiveScatterSet = &scatter;
    EXPECT_FALSE(tnScatterToTin());
    EXPECT_EQ(tin->vertices.count, 0);

    for (const Pt3d &p : std::vector<Pt3d>{{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}) {
        vertexrec *point = nullptr;
        vrNewVertex(scatter.vertices, point, nullptr, false, &p);
    }
    EXPECT_TRUE(tnScatterToTin());
    EXPECT_EQ(tin->name, "survey");
    EXPECT_EQ(tin->vertices.count, 4);
    EXPECT_EQ(tin->triangles.count, 2);
    for (const vertexrec *v = tin->vertices.head; v; v = v->next)
        EXPECT_EQ(v->z, v->x == 0 ? (v->y == 0 ? 1 : 4) : (v->y == 0 ? 2 : 3));
    vrClearVertices(scatter.vertices, nullptr);
}

TEST_F(TinConversions, GridCellsAndNodesBecomeVerticesNumberedLikeThem) {
    for (bool nodes : {false, true}) {
        SCOPED_TRACE(nodes);
        yvd_test::ClearTin(*tin);
        fdSetActiveGrid(yvd_test::PlanGrid(3, 2, 10, 5));
        fdgridrecord *grid = fdGetActiveGrid();
        int ni = 0, nj = 0;
        fdGetPlanDimensions(grid, ni, nj);
        const int count = nodes ? (ni + 1) * (nj + 1) : ni * nj;
        std::vector<float> values;
        for (int k = 1; k <= count; ++k)
            values.push_back(100.0f + k);
        yvd_test::AddGridDataset(*grid, values);
        ASSERT_TRUE(nodes ? tnGridNodesToTin() : tnGridCellsToTin());
        ASSERT_EQ(tin->vertices.count, count);
        std::map<int, Location> byId;
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            byId[v->id] = LocationOf(v);
        ASSERT_EQ(byId.size(), static_cast<std::size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const Pt3d at = nodes ? fdGetNodeLocation(grid, k) : fdGetCellCenter(grid, k);
            EXPECT_EQ(byId[k], (Location{at.x, at.y, 100.0 + k})) << k;
        }
    }
}

TEST_F(TinConversions, AGridWithoutAnActiveDatasetLeavesTheTin) {
    fdSetActiveGrid(yvd_test::PlanGrid(3, 2, 10, 5));
    EXPECT_FALSE(tnGridCellsToTin());
    EXPECT_EQ(tin->vertices.count, 0);
}

} // namespace
