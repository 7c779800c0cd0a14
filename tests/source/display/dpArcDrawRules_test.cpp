#include "source/display/dpArcDrawRules.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "support/ExpectNearPoint.h"
#include "support/ProgramCoverages.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::ProgramCoverages;

// The feature attributes the arc rules read, restored afterwards.
class ArcDrawRulesTest : public ::testing::Test {
  protected:
    yvd_test::SavedDisplayAttributes saved{&g_genericarcatt, &g_streamfeatureatt, &g_adverseatt,
                                           &g_kv4Roadway, &g_kv4Culvert};
    ProgramCoverages coverages;
};

} // namespace

TEST(ArcSegmentFlow, DropsCountOnlyBeyondAMillionth) {
    struct Case {
        double from, to;
        bool alongArc, against;
    };
    const Case cases[] = {{10, 9.9999999, false, false}, {10, 9.999998, false, true},
                          {10, 10.5, false, false},      {10, 10.0000001, true, false},
                          {10, 10.000002, true, true},   {10, 9, true, false}};
    for (const Case &c : cases)
        EXPECT_EQ(dpIsSegmentAgainstFlow(c.from, c.to, c.alongArc), c.against)
            << c.from << " to " << c.to << " along " << c.alongArc;
}

TEST_F(ArcDrawRulesTest, ArrowModeFollowsTheCoverageAndArcType) {
    struct Case {
        int coverageType, arcType;
        bool arrow, alongArc;
    };
    const Case cases[] = {{3, 1, true, false},    {3, 0, false, false}, {25, 48, true, true},
                          {25, 47, false, false}, {26, 0, true, true},  {29, 0, true, true},
                          {0, 44, true, false}};
    for (const Case &c : cases) {
        zyl::coveragerec *coverage = ProgramCoverages::Add(c.coverageType, false);
        const farcrec *arc = ProgramCoverages::Arc(coverage, c.arcType, {{0, 0, 0}, {1, 0, 0}});
        bool arrow = !c.arrow, alongArc = !c.alongArc;
        dpGetArcArrowMode(arc, arrow, alongArc);
        EXPECT_EQ(arrow, c.arrow) << c.coverageType << "/" << c.arcType;
        EXPECT_EQ(alongArc, c.alongArc) << c.coverageType << "/" << c.arcType;
    }
}

TEST_F(ArcDrawRulesTest, CenterlineArrowsNeedTheirRecordsFlag) {
    zyl::coveragerec *coverage = ProgramCoverages::Add(20, false);
    farcrec *arc = ProgramCoverages::Arc(coverage, 0, {{0, 0, 0}, {1, 0, 0}});
    bool arrow = true, alongArc = true;
    dpGetArcArrowMode(arc, arrow, alongArc);
    EXPECT_FALSE(arrow);
    arc->atts->centerlineFlag = 1;
    dpGetArcArrowMode(arc, arrow, alongArc);
    EXPECT_TRUE(arrow && alongArc);
    EXPECT_EQ(dpChooseArcLine(arc).attribute, &g_streamfeatureatt);
}

TEST_F(ArcDrawRulesTest, StreamArrowOfATwoPointArcPointsAtItsFirstNode) {
    zyl::coveragerec *coverage = ProgramCoverages::Add(3, false);
    const farcrec *arc = ProgramCoverages::Arc(coverage, 1, {{0, 0, 0}, {10, 0, 4}});
    Pt3d midpoint, direction;
    ASSERT_TRUE(dpGetArcMidpoint(arc, midpoint, direction, false));
    yvd_test::ExpectNearPoint(midpoint, {5, 0, 2}, 1e-9);
    yvd_test::ExpectNearPoint(direction, {0, 0, 0}, 1e-9);
    ASSERT_TRUE(dpGetArcMidpoint(arc, midpoint, direction, true));
    yvd_test::ExpectNearPoint(direction, {10, 0, 4}, 1e-9);
}

TEST_F(ArcDrawRulesTest, MidpointSkipsSegmentsWithoutLength) {
    zyl::coveragerec *coverage = ProgramCoverages::Add(3, false);
    const farcrec *arc = ProgramCoverages::Arc(
        coverage, 1, {{0, 0, 0}, {4, 0, 0}, {4, 0, 5}, {4, 0, 6}, {4, 6, 0}, {4, 8, 0}});
    Pt3d midpoint, direction;
    ASSERT_TRUE(dpGetArcMidpoint(arc, midpoint, direction, false));
    yvd_test::ExpectNearPoint(midpoint, {4, 2, 4}, 1e-9);
    yvd_test::ExpectNearPoint(direction, {4, 0, 6}, 1e-9);
}

TEST_F(ArcDrawRulesTest, Kv4ArcsNeedTheirOwnAttributeShown) {
    g_genericarcatt.on = true;
    g_kv4Roadway.on = false;
    g_kv4Culvert.on = true;
    zyl::coveragerec *coverage = ProgramCoverages::Add(25, true);
    const farcrec *roadway = ProgramCoverages::Arc(coverage, 47, {{0, 0, 0}, {1, 0, 0}});
    const farcrec *culvert = ProgramCoverages::Arc(coverage, 48, {{0, 1, 0}, {1, 1, 0}});
    EXPECT_FALSE(dpChooseArcLine(roadway).Drawn());
    EXPECT_EQ(dpChooseArcLine(culvert).attribute, &g_kv4Culvert);
    EXPECT_TRUE(dpIsKv4ArcShown());
    EXPECT_EQ(dpChooseArcHighlightLine(culvert), &g_kv4Culvert);
    EXPECT_EQ(dpChooseArcHighlightLine(roadway), nullptr);
}

TEST_F(ArcDrawRulesTest, AdverseStreamsTakeTheAdverseLineOnlyInAnActiveGsshaCoverage) {
    g_streamfeatureatt.on = g_adverseatt.on = true;
    zyl::coveragerec *gssha = ProgramCoverages::Add(3, false);
    farcrec *stream = ProgramCoverages::Arc(gssha, 1, {{0, 0, 5}, {1, 0, 4}});
    stream->adverse = 1;
    EXPECT_EQ(dpChooseArcLine(stream).attribute, &g_streamfeatureatt);
    feSetActiveCoverage(gssha, false);
    EXPECT_EQ(dpChooseArcLine(stream).attribute, &g_adverseatt);
    g_streamfeatureatt.on = false;
    g_genericarcatt.on = false;
    EXPECT_FALSE(dpChooseArcLine(stream).Drawn());
}

TEST_F(ArcDrawRulesTest, DrainageDataMeansFeaturesInTheDrainageCoverage) {
    EXPECT_FALSE(dpHasDrainageData());
    zyl::coveragerec *drainage = ProgramCoverages::Add(0, false);
    EXPECT_FALSE(dpHasDrainageData());
    ProgramCoverages::Arc(ProgramCoverages::Add(3, true), 1, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(dpHasDrainageData());
    ProgramCoverages::Arc(drainage, 1, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(dpHasDrainageData());
}
