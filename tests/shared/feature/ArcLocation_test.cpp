#include "shared/feature/ArcLocation.h"

#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;
using zyl::feature::ArcLocation;

namespace {

std::vector<Pt3d> Walk(farcrec *a_arc) {
    std::vector<Pt3d> points;
    for (ArcPtsItr it(a_arc); !it.end(); ++it)
        points.push_back(it->location);
    return points;
}

} // namespace

TEST(ArcPtsItr, WalksNodesAndVerticesInOrder) {
    EXPECT_EQ(nullptr, ArcPtsItr().GetArc());
    EXPECT_TRUE(ArcPtsItr().end());
    FeatureCoverage coverage;
    farcrec *straight = coverage.Arc({{0, 0, 0}, {-10, 0, 0}});
    ArcPtsItr it(straight);
    EXPECT_EQ(straight->node[0]->node->id, it->node->id);
    EXPECT_EQ(straight->node[0], static_cast<fpointtype>(it));
    ++it;
    EXPECT_EQ(straight->node[1], static_cast<fpointtype>(it));
    ++it;
    EXPECT_TRUE(it.end());
    EXPECT_EQ(nullptr, static_cast<fpointtype>(it));
    EXPECT_THROW(*it, std::out_of_range);

    farcrec *four = coverage.Arc({{0, 0, 0}, {-10, 0, 0}, {-20, 0, 0}, {-30, 0, 0}});
    ArcPtsItr walk(four);
    EXPECT_TRUE(walk.IsFirstPoint());
    EXPECT_FALSE(walk.IsLastPoint());
    ++walk;
    EXPECT_FALSE(walk.IsFirstPoint());
    EXPECT_EQ(four->points->fpoint, static_cast<fpointtype>(walk));
    EXPECT_NEAR(-10.0, walk->location.x, 0.01);
    ++walk;
    EXPECT_EQ(four->points->next->fpoint, static_cast<fpointtype>(walk));
    ++walk;
    EXPECT_TRUE(walk.IsLastPoint());

    ArcPtsItr one(four), other(four);
    EXPECT_TRUE(one == other);
    ++one;
    EXPECT_FALSE(one == other);
    ++other;
    EXPECT_TRUE(one == other);

    other.SetPt(four->points->next->fpoint);
    EXPECT_EQ(Pt3d(-20, 0, 0), other->location);
    other.SetPt(nullptr);
    EXPECT_TRUE(other.IsFirstPoint());
}

TEST(ArcPtsItr, ClosedArcsGiveTheirNodeFirstAndLast) {
    FeatureCoverage coverage;
    farcrec *closed = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {0, 0, 0}});
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {0, 0, 0}}), Walk(closed));
    // Without vertices as well.
    farcrec *zero = nullptr;
    feNewFeatureArc(coverage.get(), zero);
    zero->node[0] = zero->node[1] = closed->node[0];
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {0, 0, 0}}), Walk(zero));
}

TEST(ArcLocation, PositionsAlongAnArc) {
    ArcLocation none;
    EXPECT_TRUE(none.GetPtBefore() == ArcPtsItr());
    EXPECT_NEAR(0.0, none.GetDistPastPt(), 0.001);
    none.SetDistPastPt(10);
    EXPECT_NEAR(10.0, none.GetDistPastPt(), 0.001);
    EXPECT_THROW(none.GetLocation(), ArcLocation::InvalidLocation);

    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}, {20, 10, 0}});
    ArcPtsItr first(arc), second(arc), last(arc);
    ++second;
    ++ ++last;
    struct Case {
        ArcPtsItr before;
        double distance;
        Pt3d expected;
    };
    for (const Case &c : std::vector<Case>{{first, 0, {0, 0, 0}},
                                           {second, 0, {10, 0, 0}},
                                           {first, 5, {5, 0, 0}},
                                           {second, 5, {13.5355339, 3.5355339, 0}},
                                           {last, 1e-12, {20, 10, 0}}}) {
        ArcLocation location;
        location.SetPtBefore(c.before);
        EXPECT_TRUE(location.GetPtBefore() == c.before);
        location.SetDistPastPt(c.distance);
        const Pt3d at = location.GetLocation();
        EXPECT_NEAR(c.expected.x, at.x, 0.001);
        EXPECT_NEAR(c.expected.y, at.y, 0.001);
    }
    ArcLocation beyond;
    beyond.SetPtBefore(last);
    beyond.SetDistPastPt(5);
    try {
        beyond.GetLocation();
        FAIL();
    } catch (const ArcLocation::InvalidLocation &error) {
        EXPECT_STREQ("The arc location is invalid", error.what());
    }

    // Coincident consecutive points give the point before.
    farcrec *doubled = coverage.Arc({{0, 0, 1}, {0, 0, 2}, {10, 0, 3}});
    ArcLocation coincident;
    coincident.SetPtBefore(ArcPtsItr(doubled));
    coincident.SetDistPastPt(3);
    EXPECT_EQ(Pt3d(0, 0, 1), coincident.GetLocation());
}
