#include "source/Feature/ContourListArcs.h"
#include "source/Feature/CoverageType.h"
#include "source/terrain/dem/DemContoursToFeatures.h"

#include "shared/contours/ContourListRec.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using dem_edit_test::GridDem;

namespace {

class DemContoursToFeaturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test sets the services it needs in place of the installed ones.
        installed = dmContourFeatureHooks();
        dmContourFeatureHooks() = {};
        dpClearDisplayFlags();
        dem = GridDem({"1 2", "3 4"});
        zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, false));
        installedRefresh = feRefreshCoverageAttsHook();
        feRefreshCoverageAttsHook() = [this](zyl::coveragerec *) { ++refreshed; };
    }
    void TearDown() override {
        dmContourFeatureHooks() = installed;
        feRefreshCoverageAttsHook() = installedRefresh;
        zyl::dem::DeleteAllDems();
        while (zyl::coveragerec *coverage = feCoverageList().list)
            feDeleteCoverage(coverage, &feCoverageList());
        feSetActiveCoverage(nullptr, false);
    }
    void Preset(bool a_joined, std::vector<std::vector<std::vector<Pt3d>>> a_levels) {
        dem->contours = std::make_unique<ContourListRec>();
        dem->contours->sorted = a_joined;
        for (auto &lines : a_levels)
            dem->contours->values.push_back({0.0, LoopsOf(a_joined, lines)});
    }
    // Joined lines are loops of points; loose ones hold pairs of points
    // (0, 1), (2, 3), ... as segments.
    static std::vector<ContourListRec::Loop>
    LoopsOf(bool a_joined, const std::vector<std::vector<Pt3d>> &a_lines) {
        std::vector<ContourListRec::Loop> loops;
        for (const auto &line : a_lines) {
            ContourListRec::Loop loop;
            if (a_joined)
                loop.points = line;
            else
                for (std::size_t k = 0; k + 1 < line.size(); k += 2)
                    loop.segments.push_back({line[k], line[k + 1]});
            loops.push_back(loop);
        }
        return loops;
    }
    static std::vector<Pt3d> ArcPoints(const farcrec *a_arc) {
        std::vector<Pt3d> points;
        feGetArcPoints(a_arc, points, nullptr);
        return points;
    }

    std::shared_ptr<zyl::dem::demrecord> dem;
    int refreshed = 0;
    DemContourFeatureHooks installed;
    std::function<void(zyl::coveragerec *)> installedRefresh;
};

} // namespace

TEST_F(DemContoursToFeaturesTest, JoinedLinesBecomeOneArcEachWithTheirInnerPointsAsVertices) {
    Preset(true, {{{{0, 0, 10}, {1, 0, 10}, {2, 1, 10}, {3, 1, 10}}},
                  {{{0, 5, 20}, {1, 5, 20}, {1, 6, 20}, {0, 5, 20}}}});
    dmContoursToFeatures();
    zyl::coveragerec *coverage = feGetActiveCoverage();
    ASSERT_NE(coverage, nullptr);
    EXPECT_EQ(coverage->name, "new coverage");
    EXPECT_EQ(feCoverageList().count, 1);
    EXPECT_EQ(feGetCoverageType(coverage), 17);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(dpGetDisplayFlag(95));
    ASSERT_EQ(coverage->arclist.numfarcs, 2);
    std::vector<std::vector<Pt3d>> arcs;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        arcs.push_back(ArcPoints(arc));
    const std::vector<Pt3d> open{{0, 0, 10}, {1, 0, 10}, {2, 1, 10}, {3, 1, 10}};
    ASSERT_EQ(arcs.size(), 2u);
    const bool openFirst = arcs[0].front().z == 10;
    std::vector<Pt3d> openArc = openFirst ? arcs[0] : arcs[1];
    const std::vector<Pt3d> &loopArc = openFirst ? arcs[1] : arcs[0];
    if (openArc.front() != open.front())
        std::reverse(openArc.begin(), openArc.end());
    EXPECT_EQ(openArc, open);
    // The closed line keeps one node where it starts and ends.
    EXPECT_EQ(loopArc.size(), 4u);
    EXPECT_EQ(loopArc.front(), loopArc.back());
    EXPECT_EQ(coverage->NumNodes(), 3);
}

TEST_F(DemContoursToFeaturesTest, LooseSegmentsArePairedAndJoinedWhereTheyMeet) {
    // Two segments meeting at (1, 0), and one apart.
    Preset(false, {{{{0, 0, 5}, {1, 0, 5}, {1, 0, 5}, {2, 0, 5}}, {{7, 7, 5}, {8, 8, 5}}}});
    dmContoursToFeatures();
    zyl::coveragerec *coverage = feGetActiveCoverage();
    ASSERT_NE(coverage, nullptr);
    ASSERT_EQ(coverage->arclist.numfarcs, 2);
    EXPECT_EQ(coverage->NumNodes(), 4);
    EXPECT_EQ(coverage->NumVerts(), 1);
}

TEST_F(DemContoursToFeaturesTest, WithoutLinesOrWhenStoppedNothingIsMade) {
    // No contour services: no lines can be built.
    dmContourFeatureHooks().resetContourList = nullptr;
    dmContoursToFeatures();
    EXPECT_EQ(feCoverageList().count, 0);

    bool joined = false;
    dmContourFeatureHooks().resetContourList = [](std::unique_ptr<ContourListRec> &a_list) {
        a_list = std::make_unique<ContourListRec>();
        return true;
    };
    dmContourFeatureHooks().createDemLineContours = [](zyl::dem::demrecord &a_dem) {
        a_dem.contours->values.push_back({1.0, LoopsOf(false, {{{0, 0, 1}, {1, 1, 1}}})});
        return false;
    };
    dmContourFeatureHooks().joinContourList = [&joined](ContourListRec &, double) {
        joined = true;
    };
    dmContoursToFeatures();
    EXPECT_EQ(dem->contours, nullptr) << "lines stopped with Esc are dropped";
    EXPECT_EQ(feCoverageList().count, 0);
    EXPECT_FALSE(joined);

    dmContourFeatureHooks().createDemLineContours = [](zyl::dem::demrecord &a_dem) {
        a_dem.contours->values.push_back({1.0, LoopsOf(false, {{{0, 0, 1}, {1, 1, 1}}})});
        return true;
    };
    dmContoursToFeatures();
    EXPECT_TRUE(joined);
    ASSERT_NE(dem->contours, nullptr);
    ASSERT_NE(feGetActiveCoverage(), nullptr);
    EXPECT_EQ(feGetActiveCoverage()->arclist.numfarcs, 1);
}
