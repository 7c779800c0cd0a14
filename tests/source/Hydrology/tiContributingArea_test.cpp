#include "source/Hydrology/tiContributingArea.h"

#include "shared/plot/xySeries.h"
#include "source/Hydrology/gssha/bsBasinArea.h"
#include "source/Hydrology/tiDiversionRatio.h"
#include "source/display/seTreeSums.h"
#include "support/HydroTreeFixture.h"

#include <gtest/gtest.h>

namespace {

class ContributingArea : public ::testing::Test {
  protected:
    void TearDown() override {
        xyClearSeries();
        EXPECT_FALSE(seTreeSumInsideFlag());
    }
    // A diversion taking diverted / inflow of the flow (one point each).
    std::shared_ptr<diversionrec> Diversion(double inflow, double diverted) {
        auto diversion = std::make_shared<diversionrec>();
        diversion->inflowSeries = xyAddSeries({{0, inflow / 2}, {1, inflow / 2}});
        diversion->divertedSeries = xyAddSeries({{0, diverted}});
        return diversion;
    }
    double Area(Terminus *outlet, int modelKind = 0) {
        return tiGetContributingArea(tree.Root(), outlet, modelKind);
    }

    yvd_test::HydroTreeFixture tree;
};

TEST_F(ContributingArea, TwoBasinsGiveTheirSumWhichIsCached) {
    Terminus *outlet = tree.Outlet();
    DrainageUnit *two = tree.Basin(outlet, 2);
    tree.Basin(outlet, 3);
    EXPECT_DOUBLE_EQ(Area(outlet), 5);
    EXPECT_DOUBLE_EQ(outlet->contributingArea, 5);
    two->area = 20;
    EXPECT_DOUBLE_EQ(Area(outlet), 5) << "the cached area";
}

TEST_F(ContributingArea, AnOutletWithoutUpstreamBasinsGivesZeroAndCachesNothing) {
    Terminus *outlet = tree.Outlet();
    Terminus *upstream = tree.Outlet(outlet);
    tree.Outlet();
    EXPECT_DOUBLE_EQ(Area(outlet), 0);
    EXPECT_DOUBLE_EQ(outlet->contributingArea, 0);
    tree.Basin(upstream, 4);
    EXPECT_DOUBLE_EQ(Area(outlet), 4) << "computed again once there is area";
}

TEST_F(ContributingArea, AreasAreInTheModelKindsUnit) {
    Terminus *outlet = tree.Outlet();
    tree.Basin(outlet, 4);
    bsSetModelAreaFactor(0, 0.25);
    EXPECT_DOUBLE_EQ(Area(outlet, 0), 1);
    bsSetModelAreaFactor(0, 1);
}

TEST_F(ContributingArea, BasinDiversionsTakeTheirShareOfTheBasinsArea) {
    // A basin of 4 diverting 30 of 120: the outlet below loses 1.
    Terminus *below = tree.Outlet();
    Terminus *outlet = tree.Outlet(below);
    tree.Basin(below, 2);
    tree.Basin(outlet, 4)->diversions.push_back(Diversion(120, 30));
    EXPECT_DOUBLE_EQ(Area(outlet), 3);
    EXPECT_DOUBLE_EQ(Area(below), 5);
}

TEST_F(ContributingArea, DiversionsWithoutInflowsContributeNothing) {
    Terminus *outlet = tree.Outlet();
    auto empty = std::make_shared<diversionrec>();
    empty->inflowSeries = xyAddSeries({});
    empty->divertedSeries = xyAddSeries({{0, 30}});
    auto negative = Diversion(-10, 5);
    DrainageUnit *basin = tree.Basin(outlet, 4);
    basin->diversions = {empty, negative};
    EXPECT_DOUBLE_EQ(tiDiversionRatio(*empty), 0);
    EXPECT_DOUBLE_EQ(tiDiversionRatio(*negative), 0);
    EXPECT_DOUBLE_EQ(Area(outlet), 4);
}

TEST_F(ContributingArea, LeavingAndArrivingDiversionsMoveArea) {
    // Root - D (1) - U (10, half of it leaves); S (6) sends half to X (0),
    // and a basin of 8 elsewhere sends a quarter to X.
    Terminus *d = tree.Outlet();
    Terminus *u = tree.Outlet(d);
    tree.Basin(d, 1);
    tree.Basin(u, 10);
    u->leavingDiversions.push_back(Diversion(100, 50));
    EXPECT_DOUBLE_EQ(Area(d), 11 - 5);
    EXPECT_DOUBLE_EQ(Area(u), 10) << "an outlet's own leaving diversions stay with it";

    Terminus *s = tree.Outlet();
    tree.Basin(s, 6);
    Terminus *x = tree.Outlet();
    tree.Basin(x, 1);
    Terminus *elsewhere = tree.Outlet();
    auto fromOutlet = Diversion(10, 5);
    fromOutlet->sourceOutlet = s;
    auto fromBasin = Diversion(4, 1);
    fromBasin->sourceBasin = tree.Basin(elsewhere, 8);
    x->arrivingDiversions = {fromOutlet, fromBasin};
    EXPECT_DOUBLE_EQ(Area(x), 1 + 3 + 2);
    EXPECT_DOUBLE_EQ(s->contributingArea, 6) << "the source's area was computed and cached";
}

TEST_F(ContributingArea, DiversionsInALoopEndWithAFiniteArea) {
    Terminus *x = tree.Outlet();
    Terminus *y = tree.Outlet();
    tree.Basin(x, 4);
    tree.Basin(y, 2);
    auto toX = Diversion(2, 1);
    toX->sourceOutlet = y;
    auto toY = Diversion(2, 1);
    toY->sourceOutlet = x;
    x->arrivingDiversions = {toX};
    y->arrivingDiversions = {toY};
    // Y's area counts X's own basin only once: 2 + 4/2 = 4, so X gets 4 + 4/2.
    EXPECT_DOUBLE_EQ(Area(x), 6);
}

} // namespace
