#include "source/Feature/CoverageType.h"

#include "shared/etree/ETreeItem.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Main/FrameCoverageHooks.h"

#include <gtest/gtest.h>

namespace {

// Coverages of a private list, so that the program's list plays no part.
class CoverageTypeTest : public ::testing::Test {
  protected:
    zyl::coveragerec *NewCoverage(int a_type, zyl::coveragelisttype *a_list) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(a_list, false, nullptr, false, "c", a_type);
        m_made.emplace_back(coverage, a_list);
        return coverage;
    }
    void TearDown() override {
        frameCoverageHooks() = {};
        feSetActiveCoverage(nullptr, false);
        feUpdateToolsForCoverageType();
        for (auto [coverage, list] : m_made)
            feDeleteCoverage(coverage, list);
    }

    zyl::coveragelisttype m_list;
    std::vector<std::pair<zyl::coveragerec *, zyl::coveragelisttype *>> m_made;
};

TEST_F(CoverageTypeTest, SettingTheTypeRebuildsColumnsKeepsRowsAndMakesTheDrainageTree) {
    zyl::coveragerec *coverage = NewCoverage(17, &feCoverageList());
    fpointrec *point = nullptr;
    feNewFeaturePoint(coverage, point, 'p', nullptr);
    cov::ECovAtts &atts = cov::Atts(coverage);

    feSetCoverageType(coverage, 3, false);
    EXPECT_EQ(coverage->atts->GetCoverageType(), 3);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 19);
    EXPECT_EQ(atts.Arcs().GetNumCol(), 34);
    EXPECT_EQ(atts.PtNodes().GetRowFromKey(cov::COL_ID, point->node->id), 0);
    EXPECT_FALSE(coverage->atts->tree);

    // The same type again: nothing, unless forced.
    atts.PtNodes().DeleteColumns(5, 18);
    feSetCoverageType(coverage, 3, false);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 5);
    feSetCoverageType(coverage, 3, true);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 19);

    feSetCoverageType(coverage, 0, false);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 1);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 1);
    ASSERT_TRUE(coverage->atts->tree);
}

TEST_F(CoverageTypeTest, TheActiveCoverageTypeGivesNewPointsTheirType) {
    std::vector<int> toolTypes;
    frameCoverageHooks().updateToolsForCoverageType = [&](int a_type) {
        toolTypes.push_back(a_type);
    };
    zyl::coveragerec *coverage = NewCoverage(0, &feCoverageList());
    feSetActiveCoverage(coverage, false);
    const struct {
        int coverageType;
        int pointType;
    } cases[] = {{11, 6}, {25, 30}, {26, 31}, {27, 31}, {29, 31}, {3, 0}, {0, 0}, {40, 0}};
    for (const auto &c : cases) {
        feSetCoverageType(coverage, c.coverageType, false);
        EXPECT_EQ(feNewPointType(), c.pointType) << c.coverageType;
        EXPECT_EQ(toolTypes.back(), c.coverageType);
    }

    feSetCoverageType(coverage, 11, false);
    fpointrec *gage = nullptr, *node = nullptr;
    feNewFeaturePoint(coverage, gage, 'p', nullptr);
    feNewFeaturePoint(coverage, node, 'n', nullptr);
    EXPECT_EQ(gage->node->atts->type, 6);
    EXPECT_EQ(node->node->atts->type, 0);

    feSetActiveCoverage(nullptr, false);
    feUpdateToolsForCoverageType();
    EXPECT_EQ(feNewPointType(), 0);
    EXPECT_EQ(toolTypes.back(), -1);
}

TEST_F(CoverageTypeTest, CoveragesOfATypePreferTheActiveItem) {
    zyl::coveragerec *first = NewCoverage(5, &m_list);
    NewCoverage(7, &m_list);
    zyl::coveragerec *third = NewCoverage(5, &m_list);

    std::vector<zyl::coveragerec *> found{third};
    feGetCoveragesOfType(found, 5, &m_list);
    EXPECT_EQ(found, (std::vector<zyl::coveragerec *>{first, third}));
    feGetCoveragesOfType(found, 9, &m_list);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(feGetCoverageOfType(5, &m_list), first);
    EXPECT_EQ(feGetCoverageOfType(9, &m_list), nullptr);
    // Kept to the end of the run: the explorer remembers its active item.
    static zyl::ETreeItem activeItem(-101, 2);
    third->treeitem = &activeItem;
    ProjectTree::SelectItem(&activeItem);
    EXPECT_EQ(feGetCoverageOfType(5, &m_list), third);
    third->treeitem = nullptr;
}

} // namespace
