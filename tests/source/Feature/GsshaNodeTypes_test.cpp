#include "source/Feature/CoverageAttFunctions.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/GsshaModelControl.h"

#include <gtest/gtest.h>

namespace {

// Two arcs joined at a node: outer -first- shared -second- far.
class GsshaNodeTypesTest : public ::testing::Test {
  protected:
    void Make(int a_coverageType) {
        m_coverage =
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "g", a_coverageType);
        m_first = feNewArcFromPointVector(m_coverage, {{0, 0, 0}, {1, 0, 0}});
        fpointrec *far = nullptr;
        const Pt3d location{2, 0, 0};
        feNewFeaturePoint(m_coverage, far, 'n', &location);
        m_second = feNewArcBetweenNodes(m_coverage, m_first->node[1], far);
        ASSERT_NE(m_second, nullptr);
    }
    void TearDown() override {
        gssha::EModelControl::ActiveCoverageSlot() = nullptr;
        feDeleteCoverage(m_coverage, &feCoverageList());
    }
    int Cell(fpointrec *a_node, int a_column) {
        int value = -1;
        cov::Atts(m_coverage).GetPtNodeAtt(a_node->node->id, a_column, value);
        return value;
    }
    std::vector<int> NodeTypes(int a_firstType, int a_secondType) {
        m_first->atts->type = a_firstType;
        m_second->atts->type = a_secondType;
        cov::SetGsshaPtNodeType(m_first);
        cov::SetGsshaPtNodeType(m_second);
        return {Cell(m_first->node[0], 1), Cell(m_first->node[1], 1), Cell(m_second->node[1], 1)};
    }

    zyl::coveragerec *m_coverage = nullptr;
    farcrec *m_first = nullptr;
    farcrec *m_second = nullptr;
};

TEST_F(GsshaNodeTypesTest, GsshaNodesAreLinkBreaksWhileAChannelTouchesThem) {
    Make(3);
    EXPECT_EQ(NodeTypes(0, 0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(NodeTypes(0, 1), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(m_first->node[1]->node->atts->type, 1);
    EXPECT_EQ(NodeTypes(1, 1), (std::vector<int>{1, 1, 1}));
    for (int channel : {12, 30, 31, 8, 13})
        EXPECT_EQ(NodeTypes(channel, 0), (std::vector<int>{1, 1, 0})) << channel;
    for (int other : {3, 42})
        EXPECT_EQ(NodeTypes(other, 0), (std::vector<int>{0, 0, 0})) << other;
}

TEST_F(GsshaNodeTypesTest, StormDrainPipesMakeJunctionsWithDefaults) {
    Make(28);
    fpointrec *outer = m_first->node[0];
    fpointrec *shared = m_first->node[1];
    cov::Atts(m_coverage).SetPtNodeAtt(shared->node->id, 3, 2.5);
    EXPECT_EQ(NodeTypes(0, 45), (std::vector<int>{0, 1, 1}));
    // The second pipe was upstream then: its first node empties to the grid cell.
    EXPECT_EQ(Cell(shared, 4), 10);
    cov::Atts(m_coverage).SetPtNodeAtt(shared->node->id, 4, 0);
    EXPECT_EQ(NodeTypes(45, 45), (std::vector<int>{1, 1, 1}));
    double area = 0, weir = 0, orifice = 0;
    cov::Atts(m_coverage).GetPtNodeAtt(outer->node->id, 3, area);
    cov::Atts(m_coverage).GetPtNodeAtt(outer->node->id, 5, weir);
    cov::Atts(m_coverage).GetPtNodeAtt(outer->node->id, 6, orifice);
    EXPECT_EQ(area, 1.0);
    EXPECT_EQ(weir, 0.1);
    EXPECT_EQ(orifice, 0.1);
    cov::Atts(m_coverage).GetPtNodeAtt(shared->node->id, 3, area);
    EXPECT_EQ(area, 2.5);

    EXPECT_TRUE(cov::IsUpstreamPipe(m_first));
    EXPECT_FALSE(cov::IsUpstreamPipe(m_second));
    // Only the upstream pipe sets the inlet of its first node; no GSSHA
    // coverage is near, so it empties to the grid cell.
    EXPECT_EQ(Cell(outer, 4), 10);
    EXPECT_EQ(Cell(shared, 4), 0);
}

TEST_F(GsshaNodeTypesTest, NearGsshaNodesWithinATenthOfTheArc) {
    Make(3);
    gssha::EModelControl::ActiveCoverageSlot() = m_coverage;
    // The arc is 1 long; the nearest node lies at (2, 0).
    EXPECT_FALSE(cov::IsNearGsshaNode(m_first, Pt3d{2.1, 0, 0}));
    EXPECT_TRUE(cov::IsNearGsshaNode(m_first, Pt3d{2.05, 0, 0}));
    gssha::ActiveGridCellWidthHook() = [](double &a_width) {
        a_width = 0.5;
        return true;
    };
    EXPECT_TRUE(cov::IsNearGsshaNode(m_first, Pt3d{2.3, 0, 0}));
    gssha::ActiveGridCellWidthHook() = nullptr;
}

} // namespace
