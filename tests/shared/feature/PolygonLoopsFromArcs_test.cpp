#include "shared/feature/PolygonLoopsFromArcs.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using yvd_test::FeatureCoverage;

namespace {

fpolyrec *NewPoly(FeatureCoverage &a_coverage) {
    fpolyrec *poly = nullptr;
    feNewFeaturePoly(a_coverage.get(), poly);
    return poly;
}

int ChainLength(const farcsiderec *a_chain) {
    int length = 0;
    for (; a_chain; a_chain = a_chain->next)
        ++length;
    return length;
}

} // namespace

TEST(PolygonLoopsFromArcs, CounterclockwiseRingIsAnOuterLoopBackwardsAndAHoleForwards) {
    FeatureCoverage coverage;
    farcrec *ring = coverage.Arc({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    fpolyrec *outer = NewPoly(coverage);
    feBuildOutsidePolygonFromArcs(coverage.get(), outer, &ring, 1, true);
    ASSERT_EQ(&ring->sides[0], outer->outer);
    EXPECT_EQ(1, ring->sides[0].direction);

    FeatureCoverage other;
    farcrec *hole = other.Arc({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    fpolyrec *holder = NewPoly(other);
    feBuildInsidePolygonFromArcs(other.get(), holder, &hole, 1, true);
    ASSERT_NE(nullptr, holder->inner);
    EXPECT_EQ(&hole->sides[1], holder->inner->sides);
    EXPECT_EQ(0, hole->sides[1].direction);
}

TEST(PolygonLoopsFromArcs, TwoArcRingRunsClockwiseWhicheverWayTheSecondPoints) {
    for (bool secondReversed : {false, true}) {
        FeatureCoverage coverage;
        fpointrec *a = coverage.Node({0, 0, 0}), *b = coverage.Node({10, 0, 0});
        farcrec *lower = coverage.Joined(a, b, {{5, -5, 0}});
        farcrec *upper = secondReversed ? coverage.Joined(a, b, {{5, 5, 0}})
                                        : coverage.Joined(b, a, {{5, 5, 0}});
        fpolyrec *poly = NewPoly(coverage);
        farcrec *arcs[] = {lower, upper};
        feBuildOutsidePolygonFromArcs(coverage.get(), poly, arcs, 2, true);
        ASSERT_EQ(2, ChainLength(poly->outer));
        // Clockwise: from b under to a, then over the top back to b.
        EXPECT_EQ(1, lower->buildflags) << secondReversed;
        EXPECT_EQ(secondReversed ? 0 : 1, upper->buildflags) << secondReversed;
    }
}

TEST(PolygonLoopsFromArcs, CheckRefusesRepeatsAndBareArcs) {
    FeatureCoverage coverage;
    farcrec *ring = coverage.Arc({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}});
    farcrec *bare = coverage.Arc({{20, 0, 0}, {30, 0, 0}, {20, 0, 0}});
    fpolyrec *poly = NewPoly(coverage);
    farcrec *repeated[] = {ring, ring, ring};
    feBuildOutsidePolygonFromArcs(coverage.get(), poly, repeated, 3, true);
    feBuildOutsidePolygonFromArcs(coverage.get(), poly, &bare, 1, true);
    EXPECT_EQ(nullptr, poly->outer);
}

TEST(PolygonLoopsFromArcs, ArcOfTwoPolygonsAlreadyIsReportedAndNothingStaysLinked) {
    FeatureCoverage coverage;
    coverage->SetName("basins");
    fpointrec *a = coverage.Node({0, 0, 0}), *b = coverage.Node({10, 0, 0});
    farcrec *lower = coverage.Joined(a, b, {{5, -5, 0}});
    farcrec *upper = coverage.Joined(b, a, {{5, 5, 0}});
    fpolyrec *first = NewPoly(coverage), *second = NewPoly(coverage);
    lower->sides[0].fpoly = first;
    lower->sides[1].fpoly = second;
    zyl::ErrorStack::Instance().Clear();
    fpolyrec *third = NewPoly(coverage);
    farcrec *arcs[] = {upper, lower};
    feBuildOutsidePolygonFromArcs(coverage.get(), third, arcs, 2, false);
    EXPECT_EQ(nullptr, third->outer);
    EXPECT_EQ(nullptr, upper->sides[0].fpoly);
    EXPECT_EQ(nullptr, upper->sides[1].fpoly);
    std::ostringstream printed;
    zyl::ErrorStack::Instance().Print(printed);
    const std::string id = std::to_string(lower->id);
    EXPECT_EQ("The arc with ID " + id +
                  " in the coverage \"basins\" has already been assigned to the polygon with ID " +
                  std::to_string(second->id) + ". The polygon terminating at the arc with ID " +
                  id + " will not be correct and should be deleted.\r\n\n",
              printed.str());
    lower->sides[0].fpoly = lower->sides[1].fpoly = nullptr;
}

TEST(PolygonLoopsFromArcs, PolylinesMakeACoverageWithPolygons) {
    zyl::coveragerec *coverage = feCoverageFromPolylines(
        {{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}, {50, 0, 0}, {0, 0, 0}},
         {{20, 20, 0}, {20, 80, 0}, {80, 80, 0}, {80, 20, 0}, {20, 20, 0}}});
    ASSERT_NE(nullptr, coverage);
    EXPECT_EQ("new coverage", coverage->name);
    EXPECT_EQ(3, coverage->polylist.numfpolys);
    feDeleteCoverage(coverage, nullptr);

    EXPECT_THROW(feCoverageFromPolylines({{}}), std::out_of_range);
}
