#include "source/terrain/tin/tnMergeTins.h"

#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using PlanPoint = std::pair<double, double>;

std::set<PlanPoint> PlanPoints(const tinrecord &tin) {
    std::set<PlanPoint> points;
    for (const vertexrec *v = tin.vertices.head; v; v = v->next)
        points.emplace(v->x, v->y);
    return points;
}

class MergingTins : public ::testing::Test {
  protected:
    void TearDown() override {
        for (tinrecord *t = tnTinList().head; t; t = t->next)
            yvd_test::ExpectTinInvariants(*t);
        tnDeleteAllTins(tnTinList());
        feSetActiveCoverage(nullptr, false);
    }
    // An n x n lattice of unit spacing from the origin, triangulated.
    tinrecord *Lattice(double x0, double y0, int n, double z, const std::string &name) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetTinName(tin, name);
        std::vector<Pt3d> points;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                points.emplace_back(x0 + i, y0 + j, z);
        yvd_test::AddTinVertices(*tin, points);
        EXPECT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, tin));
        return tin;
    }
    tinrecord *Named(const std::string &name) const {
        for (tinrecord *t = tnTinList().head; t; t = t->next)
            if (t->name == name)
                return t;
        return nullptr;
    }

    yvd_test::CapturedMessages messages;
};

// Two overlapping lattices: "early" over (0, 0)-(5, 5) and "late" over
// (2.5, 2.5)-(6.5, 6.5).
TEST_F(MergingTins, TheThreeModesOnTwoOverlappingTins) {
    using Merge = std::function<void(const std::vector<tinrecord *> &, bool, const std::string &)>;
    const std::vector<std::pair<std::string, Merge>> modes = {
        {"all", tnMergeAllRetriangulate},
        {"overlap retriangulated", tnMergeOverlapRetriangulate},
        {"overlap kept", tnMergeOverlapKeepTriangles}};
    for (const auto &[mode, merge] : modes) {
        SCOPED_TRACE(mode);
        tinrecord *early = Lattice(0, 0, 6, 0, "early");
        tinrecord *late = Lattice(2.5, 2.5, 5, 1, "late");
        const std::set<PlanPoint> earlyPoints = PlanPoints(*early);
        const std::set<PlanPoint> latePoints = PlanPoints(*late);
        merge({early, late}, false, "merged");
        const tinrecord *merged = Named("merged");
        ASSERT_NE(merged, nullptr);
        ASSERT_EQ(tnTinList().head, merged);
        const std::set<PlanPoint> points = PlanPoints(*merged);
        for (const PlanPoint &p : latePoints)
            EXPECT_TRUE(points.count(p)) << p.first << ", " << p.second;
        for (const PlanPoint &p : earlyPoints) {
            const bool insideLate =
                p.first > 2.5 && p.first < 6.5 && p.second > 2.5 && p.second < 6.5;
            EXPECT_EQ(points.count(p) == 1, mode == "all" || !insideLate)
                << p.first << ", " << p.second;
        }
        EXPECT_GT(merged->triangles.count, 0);
        // Every vertex has triangles: nothing was left loose.
        for (const vertexrec *v = merged->vertices.head; v; v = v->next)
            EXPECT_NE(v->triangles, nullptr) << v->x << ", " << v->y;
        TearDown();
    }
}

TEST_F(MergingTins, OneTinWithAnOverlapModeIsCopiedAndOldTinsGoLast) {
    tinrecord *only = Lattice(0, 0, 3, 0, "only");
    tnSetActiveTin(only, tnTinList());
    const std::set<PlanPoint> points = PlanPoints(*only);
    tnMergeOverlapKeepTriangles({only}, true, "copy");
    const tinrecord *copy = Named("copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Named("only"), nullptr);
    EXPECT_EQ(tnGetActiveTin(), copy);
    EXPECT_EQ(PlanPoints(*copy), points);
    EXPECT_EQ(copy->triangles.count, 8);
}

TEST_F(MergingTins, PastingVerticesWithoutTrianglesLeavesTheTrianglesAlone) {
    tinrecord *target = Lattice(0, 0, 3, 0, "target");
    tinrecord *loose = tnNewTin(tnTinList(), false, nullptr);
    yvd_test::AddTinVertices(*loose, {{0.5, 0.5, 3}, {1.5, 1.2, 4}});
    std::set<std::set<const vertexrec *>> before;
    for (const trianglerec *t = target->triangles.head; t; t = t->next)
        before.insert({t->corner0, t->corner1, t->corner2});
    tnPasteTin(loose, target, true);
    std::set<std::set<const vertexrec *>> after;
    for (const trianglerec *t = target->triangles.head; t; t = t->next)
        after.insert({t->corner0, t->corner1, t->corner2});
    EXPECT_EQ(after, before);
    EXPECT_EQ(target->vertices.count, 11);
    EXPECT_EQ(Named(""), nullptr);
}

TEST_F(MergingTins, MarksSpreadThroughNeighboursUpToMarkedTriangles) {
    tinrecord *tin = Lattice(0, 0, 200, 0, "large");
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        t->mark = 0;
    // A wall of marked triangles keeps the spread on one side.
    std::vector<trianglerec *> wall;
    for (trianglerec *t = tin->triangles.head; t; t = t->next) {
        const double x = (t->corner0->x + t->corner1->x + t->corner2->x) / 3;
        if (x > 99 && x < 100) {
            t->mark = 1;
            wall.push_back(t);
        }
    }
    trianglerec *seed = tin->triangles.head;
    while ((seed->corner0->x + seed->corner1->x + seed->corner2->x) / 3 > 99)
        seed = seed->next;
    seed->mark = 2;
    trSpreadMark(seed);
    for (const trianglerec *t = tin->triangles.head; t; t = t->next) {
        const double x = (t->corner0->x + t->corner1->x + t->corner2->x) / 3;
        EXPECT_EQ(t->mark, x < 99 ? 2 : x < 100 ? 1 : 0);
    }
    // Gone before the invariant check, which compares every pair of triangles.
    tnDeleteTin(tin, tnTinList());
}

} // namespace
