#include "shared/feature/CoverageBuilder.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "support/ExpectNearPoint.h"

#include <gtest/gtest.h>

#include <sstream>

using yvd_test::ExpectNearPoint;

namespace {

// Frees the builder's coverage at the end of the test.
struct BuiltCoverage {
    ~BuiltCoverage() { feDeleteCoverage(coverage, nullptr); }
    zyl::coveragerec *coverage = nullptr;
};

std::vector<Pt3d> ListLocations(const fpointrec *a_list) {
    std::vector<Pt3d> locations;
    for (; a_list; a_list = a_list->next)
        locations.push_back(a_list->location);
    return locations;
}

std::vector<Pt3d> ArcLocations(const farcrec *a_arc) {
    std::vector<Pt3d> locations{a_arc->node[0]->location};
    for (const fpointptrrec *e = a_arc->points; e; e = e->next)
        locations.push_back(e->fpoint->location);
    locations.push_back(a_arc->node[1]->location);
    return locations;
}

} // namespace

TEST(CoverageBuilder, PointsAloneOrThroughBuild) {
    for (bool whole : {true, false}) {
        CoverageBuilder builder;
        BuiltCoverage built;
        if (whole) {
            CoverageBuilder::XyzArrays arrays;
            arrays.pointIds = {1, 2, 3};
            arrays.pointX = arrays.pointY = arrays.pointZ = {1, 2, 3};
            arrays.nodeX = {5}; // a step whose arrays do not fit is skipped and emptied
            built.coverage = builder.Build(arrays);
            EXPECT_TRUE(arrays.pointIds.empty() && arrays.pointX.empty() && arrays.nodeX.empty());
        } else {
            builder.AddPoints({1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3});
            built.coverage = builder.Coverage();
        }
        ASSERT_NE(nullptr, built.coverage);
        EXPECT_EQ(3, built.coverage->pointlist.numfpoints);
        EXPECT_EQ((std::vector<Pt3d>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}),
                  ListLocations(built.coverage->pointlist.list));
    }
}

TEST(CoverageBuilder, EmptyOrUnequalFirstCallMakesNoCoverage) {
    CoverageBuilder builder;
    builder.AddNodes({}, {}, {}, {});
    builder.AddNodes({1, 2}, {0}, {0}, {0});
    EXPECT_EQ(nullptr, builder.Coverage());
}

TEST(CoverageBuilder, VerticesFollowTheirArcInInputOrder) {
    CoverageBuilder builder;
    BuiltCoverage built;
    builder.AddNodes({1, 2}, {{0, 0, 0}, {15, 0, 0}});
    builder.AddArcs({1}, {1}, {2});
    builder.AddVertices({1, 1}, {{5, 0, 0}, {10, 0, 0}});
    built.coverage = builder.Coverage();
    EXPECT_EQ(0, built.coverage->pointlist.numfpoints);
    EXPECT_EQ(4, built.coverage->nodelist.numfpoints);
    EXPECT_EQ(1, built.coverage->arclist.numfarcs);
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {15, 0, 0}, {10, 0, 0}, {5, 0, 0}}),
              ListLocations(built.coverage->nodelist.list));
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}}),
              ArcLocations(built.coverage->arclist.list));
}

TEST(CoverageBuilder, PolygonFromAClosedArcGetsItsLabel) {
    CoverageBuilder builder;
    BuiltCoverage built;
    builder.AddNodes({1}, {{0, 0, 0}});
    builder.AddArcs({1}, {1}, {1});
    builder.AddVertices({1, 1, 1}, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    builder.AddPolygons({1}, {1}, {0}, {7});
    built.coverage = builder.Coverage();
    EXPECT_EQ(4, built.coverage->nodelist.numfpoints);
    ASSERT_EQ(2, built.coverage->polylist.numfpolys);
    EXPECT_EQ(Pt3d(0, 0, 0), built.coverage->nodelist.list->location);
    EXPECT_EQ(Pt3d(10, 10, 0), built.coverage->nodelist.list->next->next->location);
    const fpolyrec *poly = built.coverage->polylist.list->next;
    EXPECT_EQ(1, poly->id);
    ExpectNearPoint(poly->labelloc, {5, 5, 0}, 0.001);
    EXPECT_EQ(7, poly->atts->material);
}

TEST(CoverageBuilder, ArcWithAnUnknownNodeIsDeletedAndReported) {
    zyl::ErrorStack::Instance().Clear();
    CoverageBuilder builder;
    BuiltCoverage built;
    CoverageBuilder::PointArrays arrays;
    arrays.nodeIds = {1, 2, 3, 4};
    arrays.nodes = {{-12.97, 70.31, 0}, {59.46, 72.43, 0}, {-17.21, 43.07, 0}, {89.15, 43.88, 0}};
    arrays.arcIds = {2, 3};
    arrays.firstNodeIds = {5, 1};
    arrays.secondNodeIds = {4, 2};
    built.coverage = builder.Build(arrays);
    std::ostringstream printed;
    zyl::ErrorStack::Instance().Print(printed);
    EXPECT_EQ("Error finding arc nodes. Deleting arc 2\n", printed.str());
    ASSERT_EQ(1, built.coverage->arclist.numfarcs);
    EXPECT_EQ(3, built.coverage->arclist.list->id);
    EXPECT_EQ(0, built.coverage->pointlist.numfpoints);
    EXPECT_EQ(4, built.coverage->nodelist.numfpoints);
    EXPECT_EQ(1, built.coverage->polylist.numfpolys);
    EXPECT_EQ(0, built.coverage->arcgrouplist.numfarcgroups);
}

TEST(CoverageBuilder, DuplicateIdsAreRefused) {
    zyl::ErrorStack::Instance().Clear();
    CoverageBuilder builder;
    BuiltCoverage built;
    builder.AddNodes({1, 2, 1}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    builder.AddArcs({4, 4}, {1, 2}, {2, 1});
    built.coverage = builder.Coverage();
    EXPECT_EQ(2, built.coverage->nodelist.numfpoints);
    EXPECT_EQ(1, built.coverage->arclist.numfarcs);
    std::ostringstream printed;
    zyl::ErrorStack::Instance().Print(printed);
    EXPECT_EQ("Error: duplicate node id 1. Ignoring the node.\n"
              "Error: duplicate arc id 4. Ignoring the arc.\n",
              printed.str());
}

TEST(CoverageBuilder, GroupsAndHolesFromTheirRuns) {
    CoverageBuilder builder;
    BuiltCoverage built;
    builder.AddNodes({1, 2}, {{0, 0, 0}, {3, 3, 0}});
    builder.AddArcs({1, 2}, {1, 2}, {1, 2});
    builder.AddVertices({1, 1, 1, 2, 2, 2},
                        {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 6, 0}, {6, 6, 0}, {6, 3, 0}});
    builder.AddArcGroups({5, 5, 6, 5}, {1, 2, 9, 2});
    builder.AddPolygons({1, 1}, {1, 2}, {0, 1}, {});
    built.coverage = builder.Coverage();
    EXPECT_EQ(3, built.coverage->arcgrouplist.numfarcgroups);
    const fpolyrec *poly = built.coverage->polylist.list->next;
    ASSERT_NE(nullptr, poly->inner);
    EXPECT_EQ(nullptr, poly->inner->next);
    EXPECT_EQ(built.coverage->arclist.list->next, poly->inner->sides->farc);
}
