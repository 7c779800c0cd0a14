#include "source/terrain/tin/tnContoursToCoverage.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/display/dpDisplayFlags.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A shown 3 x 3 lattice TIN whose active values rise with x, contoured at
// the levels given to its active dataset.
class TinContoursToCoverage : public ::testing::Test {
  protected:
    void SetUp() override {
        dpClearDisplayFlags();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        yvd_test::AddTinLattice(*tin, 3, [](int i, int) { return i; });
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        while (zyl::coveragerec *coverage = feCoverageList().list)
            feDeleteCoverage(coverage, &feCoverageList());
        tnDeleteAllTins(tnTinList());
        cnSelectContourOptions(nullptr, nullptr);
    }
    void ContourAt(const std::vector<double> &a_levels) {
        functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
        ASSERT_NE(dataset, nullptr);
        dataset->contourOptions = std::make_unique<cnContourOptions>();
        dataset->contourOptions->intervaltype = 2;
        dataset->contourOptions->values = a_levels;
        dataset->contourOptions->contourlabelopts.labelatt.on = false;
    }
    // Every arc's points, each arc turned to start at its lower y.
    static std::vector<std::vector<Pt3d>> Arcs(const zyl::coveragerec &a_coverage) {
        std::vector<std::vector<Pt3d>> arcs;
        for (const farcrec *arc = a_coverage.arclist.list; arc; arc = arc->next) {
            std::vector<Pt3d> points;
            feGetArcPoints(arc, points, nullptr);
            if (points.front().y > points.back().y)
                std::reverse(points.begin(), points.end());
            arcs.push_back(points);
        }
        std::sort(arcs.begin(), arcs.end(),
                  [](const auto &a, const auto &b) { return a.front().x < b.front().x; });
        return arcs;
    }

    tinrecord *tin = nullptr;
    yvd_test::FeatureCoverage coverage;
};

TEST_F(TinContoursToCoverage, ContoursAreBuiltAndEachLineBecomesOneArc) {
    ContourAt({0.5, 1.5});
    tnContoursToCoverage(tin, *coverage.get());
    ASSERT_NE(tin->contours, nullptr);
    EXPECT_TRUE(tin->contours->sorted);
    EXPECT_EQ(feGetActiveCoverage(), coverage.get());
    EXPECT_TRUE(dpGetDisplayFlag(95));
    // Each level crosses the lattice from y = 0 to y = 2 at x = level.
    const auto arcs = Arcs(*coverage.get());
    ASSERT_EQ(arcs.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const double level = k + 0.5;
        EXPECT_NEAR(arcs[k].front().y, 0, 1e-9);
        EXPECT_NEAR(arcs[k].back().y, 2, 1e-9);
        for (const Pt3d &point : arcs[k]) {
            EXPECT_NEAR(point.x, level, 1e-9);
            EXPECT_NEAR(point.z, level, 1e-9);
        }
    }
    EXPECT_EQ(coverage->NumNodes(), 4);
}

TEST_F(TinContoursToCoverage, LooseSegmentsOfAKeptListAreJoinedFirst) {
    // Two segments meeting at (1, 1) and one apart, none joined yet; the
    // kept list is used as it is, whatever the options say.
    tin->contours = std::make_unique<ContourListRec>();
    ContourListRec::Loop loose;
    loose.segments = {{{0, 1, 7}, {1, 1, 7}}, {{2, 1, 7}, {1, 1, 7}}, {{5, 5, 7}, {6, 6, 7}}};
    tin->contours->values.push_back({7.0, {loose}});
    tnContoursToCoverage(tin, *coverage.get());
    EXPECT_TRUE(tin->contours->sorted);
    EXPECT_EQ(coverage->arclist.numfarcs, 2);
    EXPECT_EQ(coverage->NumNodes(), 4);
    EXPECT_EQ(coverage->NumVerts(), 1);
}

TEST_F(TinContoursToCoverage, WithoutLinesToHaveTheCoverageIsLeftAlone) {
    ContourAt({0.5});
    tnContoursToCoverage(nullptr, *coverage.get());
    tnSetTinVisible(tin, false, false);
    tnContoursToCoverage(tin, *coverage.get());
    EXPECT_EQ(tin->contours, nullptr) << "a hidden TIN is not contoured";
    tinrecord *bare = tnNewTin(tnTinList(), false, nullptr);
    tnContoursToCoverage(bare, *coverage.get());
    EXPECT_EQ(bare->contours, nullptr) << "a TIN without triangles is not contoured";
    EXPECT_EQ(coverage->arclist.numfarcs, 0);
    EXPECT_NE(feGetActiveCoverage(), coverage.get());
    EXPECT_FALSE(dpGetDisplayFlag(95));
}

TEST_F(TinContoursToCoverage, TheCommandPutsTheLinesInANewGeneralCoverage) {
    ContourAt({1.0});
    tnContoursToNewCoverage();
    zyl::coveragerec *made = feGetActiveCoverage();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "new coverage");
    EXPECT_EQ(feGetCoverageType(made), 17);
    EXPECT_EQ(made->arclist.numfarcs, 1);
    // One attribute row for the arc and each of its two nodes: none is left
    // of the pieces joined into it.
    EXPECT_EQ(cov::Atts(made).Arcs().GetNumRow(), 1);
    EXPECT_EQ(cov::Atts(made).PtNodes().GetNumRow(), 2);
}

} // namespace
