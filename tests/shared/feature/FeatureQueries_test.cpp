#include "shared/feature/FeatureQueries.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonBuilding.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(FeatureQueries, NearestPoints) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    fpointrec *found = nullptr;
    EXPECT_DOUBLE_EQ(std::sqrt(2.0), feFindNearestPoint(6, 6, found, coverage.get(), 'p'));
    EXPECT_EQ(arc->points->fpoint, found);
    EXPECT_DOUBLE_EQ(0.0, feFindNearestPoint(1e-9, 0, found, coverage.get(), 'n'));
    EXPECT_EQ(arc->node[0], found);
    // A coordinate within 1e-8 drops out of the distance.
    EXPECT_DOUBLE_EQ(1.0, feFindNearestPoint(10 + 1e-9, 1, found, coverage.get(), 'n'));
    EXPECT_EQ(arc->node[1], found);

    EXPECT_EQ(nullptr, feFindNearestNodeWithin(5, 5, coverage->nodelist.list, 3));
    EXPECT_EQ(arc->node[1], feFindNearestNodeWithin(9, 1, coverage->nodelist.list, 3));
}

TEST(FeatureQueries, NearestStreamSegment) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 1, 0}, {10, 1, 0}});
    farcrec *arc = nullptr, *found = nullptr;
    Pt3d start, end, closest;
    double distance = 0;
    EXPECT_EQ(
        0, feFindNearestStreamSegment(5, 0, coverage.get(), found, start, end, closest, distance));
    feDefaultArcType() = 3;
    arc = coverage.Arc({{0, 5, 0}, {10, 5, 10}, {10, 20, 10}});
    feDefaultArcType() = 0;
    ASSERT_EQ(
        1, feFindNearestStreamSegment(5, 0, coverage.get(), found, start, end, closest, distance));
    EXPECT_EQ(arc, found);
    EXPECT_EQ(Pt3d(0, 5, 0), start);
    EXPECT_EQ(Pt3d(5, 5, 5), closest);
    EXPECT_DOUBLE_EQ(5.0, distance);
}

TEST(FeatureQueries, DistancesAlongArcs) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
    EXPECT_DOUBLE_EQ(5 + 1, feDistanceAlongArc(arc->points->fpoint, {3, 5, 0}, arc));
    EXPECT_DOUBLE_EQ(11 + 2, feDistanceAlongArc(arc->node[1], {3, 12, 0}, arc));
    Pt3d at;
    int segment = -1;
    bool atVertex = false;
    ASSERT_TRUE(feArcPointAtDistance(arc, 0, at, &segment, &atVertex));
    EXPECT_EQ(Pt3d(0, 0, 0), at);
    EXPECT_EQ(0, segment);
    ASSERT_TRUE(feArcPointAtDistance(arc, 8, at, &segment, &atVertex));
    EXPECT_EQ(Pt3d(3, 7, 0), at);
    EXPECT_EQ(2, segment);
    EXPECT_FALSE(atVertex);
    EXPECT_FALSE(feArcPointAtDistance(arc, 11, at, nullptr, nullptr));
    EXPECT_FALSE(feArcPointAtDistance(arc, -1, at, nullptr, nullptr));
}

TEST(FeatureQueries, ArcContacts) {
    FeatureCoverage coverage;
    farcrec *base = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    farcrec *crossing = coverage.Arc({{5, -5, 0}, {5, 5, 0}});
    farcrec *lying = coverage.Arc({{2, 0, 0}, {4, 0, 0}});
    farcrec *away = coverage.Arc({{0, 8, 0}, {10, 8, 0}});
    ArcExtentsCache cache;
    feBuildArcExtents(cache, coverage->arclist);
    EXPECT_EQ(8u, cache.size());
    for (ArcExtentsCache *c : {static_cast<ArcExtentsCache *>(nullptr), &cache}) {
        EXPECT_EQ(0, feArcsIntersect(base, base, c));
        EXPECT_EQ(1, feArcsIntersect(base, crossing, c));
        EXPECT_EQ(2, feArcsIntersect(base, lying, c));
        EXPECT_EQ(0, feArcsIntersect(base, away, c));
    }
    std::vector<farcrec *> arcs;
    feGetArcVector(coverage.get(), arcs);
    EXPECT_EQ((std::vector<farcrec *>{base, crossing, lying, away}), arcs);
}

TEST(FeatureQueries, AdjacentPolygons) {
    FeatureCoverage coverage;
    fpointrec *n[6];
    const Pt3d at[6] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 10, 0}, {10, 10, 0}, {20, 10, 0}};
    for (int i = 0; i < 6; ++i)
        n[i] = coverage.Node(at[i]);
    for (const auto &edge : {std::pair{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}})
        feNewArcBetweenNodes(coverage.get(), n[edge.first], n[edge.second]);
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    const std::vector<fpolyrec *> polys = coverage.Polys();
    std::vector<fpolyrec *> adjacent;
    EXPECT_EQ(1, polys[1]->GetAdjacentPolysVector(adjacent));
    EXPECT_EQ((std::vector<fpolyrec *>{polys[2]}), adjacent);

    FeatureCoverage alone;
    alone.Arc({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, alone.get()));
    EXPECT_EQ(0, alone.Polys()[1]->GetAdjacentPolysVector(adjacent));
}
