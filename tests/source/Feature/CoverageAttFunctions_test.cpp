#include "source/Feature/CoverageAttFunctions.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageAttsUpkeep.h"
#include "source/Feature/GsshaModelControl.h"

#include <gtest/gtest.h>

namespace {

class CoverageAttFunctionsTest : public ::testing::Test {
  protected:
    zyl::coveragerec *NewCoverage(int a_type) {
        m_coverages.push_back(
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "f", a_type));
        return m_coverages.back();
    }
    farcrec *NewArc(zyl::coveragerec *a_coverage, double a_x) {
        const std::vector<Pt3d> points{{a_x, 0, 0}, {a_x + 1, 0, 0}};
        return feNewArcFromPointVector(a_coverage, points);
    }
    void TearDown() override {
        gssha::EModelControl::ActiveJobControlSlot() = nullptr;
        for (zyl::coveragerec *coverage : m_coverages)
            feDeleteCoverage(coverage, &feCoverageList());
    }

    std::vector<zyl::coveragerec *> m_coverages;
};

TEST_F(CoverageAttFunctionsTest, ArcTypesToTheTableAndBack) {
    zyl::coveragerec *gssha = NewCoverage(3);
    farcrec *arc = NewArc(gssha, 0);
    const struct {
        int old, type;
    } toNew[] = {{0, 0}, {1, 2}, {12, 2}, {30, 2}, {31, 2},
                 {3, 1}, {8, 3}, {13, 3}, {42, 4}, {45, 1}};
    for (const auto &c : toNew) {
        arc->atts->type = c.old;
        EXPECT_EQ(cov::ConvertArcTypeToNew(arc), c.type) << c.old;
    }
    zyl::coveragerec *drainage = NewCoverage(0);
    farcrec *pipe = NewArc(drainage, 0);
    pipe->atts->type = 44;
    EXPECT_EQ(cov::ConvertArcTypeToNew(pipe), 44);

    gsshajobcontrolrecord job;
    gssha::EModelControl::ActiveJobControlSlot() = &job;
    const struct {
        int type;
        bool erosion, groundwater;
        int old;
    } toOld[] = {{0, true, true, 0},   {1, false, false, 3}, {2, true, true, 31},
                 {2, false, true, 12}, {2, true, false, 30}, {2, false, false, 1},
                 {3, false, true, 13}, {3, true, false, 8},  {4, false, false, 42}};
    for (const auto &c : toOld) {
        job.soilErosion = c.erosion;
        job.groundwater = c.groundwater;
        arc->atts->type = 99;
        EXPECT_TRUE(cov::Atts(gssha).SetArcAtt(arc->id, 1, c.type));
        cov::ConvertArcTypeToOld(arc);
        EXPECT_EQ(arc->atts->type, c.old) << c.type;
    }
    arc->atts->type = 32;
    cov::ConvertArcTypeToOld(arc);
    EXPECT_EQ(arc->atts->type, 32);

    // No row: a GSSHA arc keeps its type.
    cov::Atts(gssha).Arcs().DeleteAllRows();
    arc->atts->type = 8;
    cov::ConvertArcTypeToOld(arc);
    EXPECT_EQ(arc->atts->type, 8);

    zyl::coveragerec *drains = NewCoverage(28);
    farcrec *drain = NewArc(drains, 0);
    cov::ConvertArcTypeToOld(drain); // new storm drain arcs are pipes
    EXPECT_EQ(drain->atts->type, 45);
    cov::Atts(drains).SetArcAtt(drain->id, 1, 0);
    cov::ConvertArcTypeToOld(drain);
    EXPECT_EQ(drain->atts->type, 0);
    cov::Atts(drains).Arcs().DeleteAllRows();
    drain->atts->type = 45;
    cov::ConvertArcTypeToOld(drain);
    EXPECT_EQ(drain->atts->type, 0);
}

TEST_F(CoverageAttFunctionsTest, ChannelArcs) {
    zyl::coveragerec *gssha = NewCoverage(3);
    farcrec *arc = NewArc(gssha, 0);
    EXPECT_FALSE(feIsChannelArc(nullptr));
    for (int old : {1, 8, 12, 13, 30, 31}) {
        arc->atts->type = old;
        EXPECT_TRUE(feIsChannelArc(arc)) << old;
    }
    arc->atts->type = 3;
    EXPECT_FALSE(feIsChannelArc(arc));
    for (int cell : {2, 3}) {
        cov::Atts(gssha).SetArcAtt(arc->id, 1, cell);
        EXPECT_TRUE(feIsChannelArc(arc)) << cell;
    }
}

TEST_F(CoverageAttFunctionsTest, RowsMadeInBulk) {
    zyl::coveragerec *coverage = NewCoverage(0);
    cov::ECovAtts &atts = cov::Atts(coverage);
    const auto addArcAndPoint = [&](double a_x) {
        NewArc(coverage, a_x);
        fpointrec *point = nullptr;
        feNewFeaturePoint(coverage, point, 'p', nullptr);
    };
    addArcAndPoint(0);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 1);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 3);
    cov::SetAttsDisabled(true);
    addArcAndPoint(5);
    cov::SetAttsDisabled(false);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 1);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 3);
    for (int run = 0; run < 2; ++run) {
        cov::CreateAttTables(coverage);
        EXPECT_EQ(atts.Arcs().GetNumRow(), 2);
        EXPECT_EQ(atts.PtNodes().GetNumRow(), 6);
    }
    addArcAndPoint(10);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 3);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 9);
}

} // namespace
