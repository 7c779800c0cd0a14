#include "shared/feature/coveragerec.h"

#include "Shared1/util/EGuidManager.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/CoverageTreeHooks.h"
#include "shared/feature/FeatureAttributes.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <set>

using yvd_test::FeatureCoverage;

namespace {

// Deletes the coverages of a list the test made.
struct OwnCoverageList {
    ~OwnCoverageList() {
        while (list.list)
            feDeleteCoverage(list.list, &list);
    }
    zyl::coveragelisttype list;
};

} // namespace

TEST(CoverageRecord, NewCoverageHoldsOnlyTheUniversalPolygon) {
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(nullptr, false, nullptr, false, "new coverage", -1);
    ASSERT_NE(nullptr, coverage);
    EXPECT_EQ("new coverage", feGetCoverageName(coverage));
    EXPECT_EQ(1, coverage->polylist.numfpolys);
    EXPECT_EQ(0, coverage->polylist.list->id);
    EXPECT_EQ(coverage->polylist.list, coverage->polylist.tail);
    EXPECT_EQ(nullptr, coverage->nodelist.list);
    EXPECT_EQ(nullptr, coverage->pointlist.list);
    EXPECT_EQ(nullptr, coverage->arclist.list);
    EXPECT_EQ(0, coverage->covid);
    EXPECT_EQ(nullptr, coverage->metadata);
    EXPECT_EQ(-1, coverage->atts->GetCoverageType());
    feDeleteCoverage(coverage, nullptr);
}

TEST(CoverageRecord, CoveragesOfOneListHaveDistinctNonZeroIds) {
    OwnCoverageList own;
    std::set<std::int32_t> ids;
    for (int i = 0; i < 50; ++i) {
        zyl::coveragerec *coverage = feNewFeatureCoverage(&own.list, false, nullptr, true, "c", 3);
        ASSERT_NE(nullptr, coverage);
        EXPECT_GE(coverage->covid, 1);
        EXPECT_LE(coverage->covid, 32767);
        EXPECT_TRUE(ids.insert(coverage->covid).second);
        EXPECT_NE(nullptr, coverage->metadata);
    }
    EXPECT_EQ(50, own.list.count);
}

TEST(CoverageRecord, InitListMakesTheActiveDefaultCoverageAndItsTreeItem) {
    OwnCoverageList own;
    std::vector<std::string> treeNames;
    CoverageTreeHooks &hooks = feCoverageTreeHooks();
    const CoverageTreeHooks saved = hooks;
    auto *folder = reinterpret_cast<zyl::ETreeItem *>(0x10);
    auto *item = reinterpret_cast<zyl::ETreeItem *>(0x20);
    zyl::ETreeItem *selected = nullptr;
    hooks.getCoveragesFolder = [&] { return folder; };
    hooks.newCoverItem = [&](zyl::coveragerec *) { return item; };
    hooks.setName = [&](zyl::ETreeItem *, const std::string &name) {
        treeNames.push_back(name);
        return name + " (tree)";
    };
    hooks.selectItem = [&](zyl::ETreeItem *it) { selected = it; };

    feInitCoverageList(&own.list, true);
    hooks = saved;
    ASSERT_EQ(1, own.list.count);
    zyl::coveragerec *coverage = own.list.list;
    EXPECT_EQ(coverage, feGetActiveCoverage());
    EXPECT_EQ("default coverage (tree)", coverage->name);
    EXPECT_EQ(item, coverage->treeitem);
    EXPECT_EQ(item, selected);
    EXPECT_EQ((std::vector<std::string>{"default coverage"}), treeNames);
    coverage->treeitem = nullptr;
    feSetActiveCoverage(nullptr, false);
}

TEST(CoverageRecord, MaxNodeIdRisesUnlessForced) {
    FeatureCoverage coverage;
    coverage->SetMaxNodeId(7, false);
    coverage->SetMaxNodeId(5, false);
    EXPECT_EQ(7, coverage->GetMaxNodeId());
    coverage->SetMaxNodeId(5, true);
    EXPECT_EQ(5, coverage->GetMaxNodeId());
    EXPECT_EQ(6, coverage->IncrementMaxNodeId());
}

TEST(CoverageRecord, ExtentsCoverEveryPoint) {
    FeatureCoverage coverage;
    Pt3d low(-9, -9, -9), high(9, 9, 9);
    EXPECT_FALSE(coverage->GetExtents(low, high));
    EXPECT_EQ(Pt3d(-9, -9, -9), low);
    fpointrec *node = nullptr;
    const Pt3d at(1, 2, 3);
    feNewFeaturePoint(coverage.get(), node, 'n', &at);
    ASSERT_TRUE(coverage->GetExtents(low, high));
    EXPECT_EQ(at, low);
    EXPECT_EQ(at, high);
    coverage.Arc({{-5, 0, 7}, {0, 10, 1}, {4, 4, -2}});
    ASSERT_TRUE(coverage->GetExtents(low, high));
    EXPECT_EQ(Pt3d(-5, 0, -2), low);
    EXPECT_EQ(Pt3d(4, 10, 7), high);
}

TEST(CoverageRecord, VertexArcIndexOfSelectedArcsOnly) {
    FeatureCoverage coverage;
    farcrec *chosen = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    farcrec *other = coverage.Arc({{0, 5, 0}, {1, 6, 0}, {2, 5, 0}});
    EXPECT_EQ(nullptr, coverage->FindVertexArc(chosen->points->fpoint));
    chosen->SetSelected(1);
    coverage->BuildVertexArcIndex(true);
    ASSERT_TRUE(coverage->HasVertexArcIndex());
    EXPECT_EQ(chosen, coverage->FindVertexArc(chosen->points->fpoint));
    EXPECT_EQ(nullptr, coverage->FindVertexArc(other->points->fpoint));
    // Without the index the arc list is searched.
    EXPECT_EQ(other, coverage->arclist.FindArcWithPoint(other->points->fpoint, false));
    coverage->SetVertexArc(other->points->fpoint, other);
    EXPECT_EQ(other, coverage->FindVertexArc(other->points->fpoint));
    coverage->EraseVertex(other->points->fpoint);
    EXPECT_EQ(nullptr, coverage->FindVertexArc(other->points->fpoint));
    coverage->FreeVertexArcIndex();
    EXPECT_FALSE(coverage->HasVertexArcIndex());
}

TEST(CoverageRecord, FoundByGuid) {
    OwnCoverageList own;
    feNewFeatureCoverage(&own.list, false, nullptr, false, "a", -1);
    zyl::coveragerec *second = feNewFeatureCoverage(&own.list, false, nullptr, false, "b", -1);
    const GUID guid = second->guid->GetGuid();
    EXPECT_EQ(second, feFindCoverageByGuid(guid, &own.list));
    GUID other = guid;
    other.Data1 += 1;
    EXPECT_EQ(nullptr, feFindCoverageByGuid(other, &own.list));
}

TEST(CoverageRecord, NewCoverageIsADrainageCoverageAtTheEndOfTheList) {
    OwnCoverageList own;
    feNewCoverage(&own.list, false, nullptr, "first");
    zyl::coveragerec *coverage = feNewCoverage(&own.list, false, nullptr, "new coverage");
    ASSERT_NE(nullptr, coverage);
    EXPECT_EQ(coverage, own.list.list->next);
    EXPECT_EQ(0, coverage->atts->GetCoverageType());
    EXPECT_EQ(coverage, feGetCoverageFromGuid(coverage->guid->GetGuid(), &own.list));
    EXPECT_EQ(nullptr, feGetCoverageFromGuid(coverage->guid->GetGuid()));
}
