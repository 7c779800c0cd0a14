#include "source/terrain/tin/tinrecord.h"

#include "Shared1/util/Random15.h"
#include "shared/contours/ContourListRec.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/general/gen_numbers.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A list of TINs without tree items, emptied at the end.
class Tins : public ::testing::Test {
  protected:
    void TearDown() override { tnDeleteAllTins(list); }
    TinList list;
};

} // namespace

TEST_F(Tins, NewTinsTakeNonZeroDrawsOfTheGeneratorAndGoToTheHead) {
    zyl::util::SeedRand15(7);
    const int first = gnRandNonZero();
    const int second = gnRandNonZero();
    zyl::util::SeedRand15(7);
    tinrecord *a = tnNewTin(list, false, nullptr);
    tinrecord *b = tnNewTin(list, false, nullptr);
    EXPECT_EQ(a->id, first);
    EXPECT_EQ(b->id, second);
    EXPECT_NE(a->id, 0);
    EXPECT_EQ(list.head, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(a->visible, 1);
    EXPECT_EQ(a->name, "New tin");
    EXPECT_EQ(a->treeItem, nullptr);
    ASSERT_NE(a->vertices.scalarDatasets.GetDisplayedFunction(), nullptr);
    EXPECT_EQ(a->vertices.scalarDatasets.GetDisplayedFunction()->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(a->vertices.scalarDatasets.GetActiveFunction(),
              a->vertices.scalarDatasets.GetDisplayedFunction());
}

TEST_F(Tins, DeletingTheActiveTinActivatesTheNewestRemaining) {
    tinrecord *oldest = tnNewTin(list, false, nullptr);
    tinrecord *middle = tnNewTin(list, false, nullptr);
    tinrecord *newest = tnNewTin(list, false, nullptr);
    tnSetActiveTin(middle, list);
    tnDeleteTin(middle, list);
    EXPECT_EQ(middle, nullptr);
    EXPECT_EQ(list.active, newest);
    EXPECT_EQ(newest->next, oldest);
    tnDeleteTin(newest, list);
    EXPECT_EQ(list.active, oldest);
    tnDeleteTin(oldest, list);
    EXPECT_EQ(list.active, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.head, nullptr);
}

TEST_F(Tins, ActivatingTheActiveTinKeepsTheSearchHintAndNullClearsIt) {
    tinrecord *tin = tnNewTin(list, false, nullptr);
    auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
    tnSetActiveTin(tin, list);
    tnSetLastFoundTriangle(tin->triangles, t[0]);
    tnSetActiveTin(tin, list);
    EXPECT_EQ(tnGetLastFoundTriangle(tin->triangles), t[0]);
    tnSetActiveTin(nullptr, list);
    EXPECT_EQ(list.active, nullptr);
    EXPECT_EQ(tnGetLastFoundTriangle(tin->triangles), nullptr);
}

TEST_F(Tins, ItemsFollowTheTinFromCreationToDeletion) {
    zyl::ETreeItem *root = ProjectTree::GetModuleRoot(0);
    tinrecord *tin = tnNewTin(list, true, nullptr);
    ASSERT_NE(tin->treeItem, nullptr);
    EXPECT_EQ(tin->treeItem->GetParent(), root);
    EXPECT_EQ(tin->treeItem->GetTin(), tin);
    functionrec *elevation = tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->treeItem->GetParent(), tin->treeItem);

    tnSetActiveTin(tin, list);
    EXPECT_TRUE(tin->treeItem->IsActive());
    EXPECT_TRUE(elevation->treeItem->IsActive());

    tnSetTinName(tin, "ridge");
    EXPECT_EQ(tin->treeItem->GetName(), "ridge");
    tnSetTinVisible(tin, false, false);
    EXPECT_EQ(tin->visible, 0);
    EXPECT_TRUE(tin->treeItem->IsChecked());
    tnSetTinVisible(tin, false, true);
    EXPECT_FALSE(tin->treeItem->IsChecked());

    ETreeItemTIN *item = tin->treeItem;
    tnDeleteTin(tin, list);
    for (zyl::ETreeItem *child = root->GetFirstChild(); child; child = child->GetNextSibling())
        EXPECT_NE(child, item);
}

TEST_F(Tins, ExtentsReportActiveValuesWhileElevationExtentsReportZ) {
    tinrecord *tin = tnNewTin(list, false, nullptr);
    Pt3d min(5, 5, 5), max(6, 6, 6);
    EXPECT_FALSE(tin->GetExtents(min, max));
    EXPECT_EQ(min, Pt3d(5, 5, 5));
    EXPECT_EQ(max, Pt3d(6, 6, 6));

    const double big = std::numeric_limits<double>::max();
    tnGetTinElevationExtents(nullptr, min, max);
    EXPECT_EQ(min, Pt3d(big, big, big));
    EXPECT_EQ(max, Pt3d(-big, -big, -big));

    auto v = yvd_test::AddTinVertices(*tin, {{0, 4, 10}, {2, -1, 30}});
    v[0]->activeValue = -3;
    v[1]->activeValue = 7;
    ASSERT_TRUE(tin->GetExtents(min, max));
    EXPECT_EQ(min, Pt3d(0, -1, -3));
    EXPECT_EQ(max, Pt3d(2, 4, 7));
    tnGetTinElevationExtents(tin, min, max);
    EXPECT_EQ(min, Pt3d(0, -1, 10));
    EXPECT_EQ(max, Pt3d(2, 4, 30));
    EXPECT_EQ(tnGetTinsCentroid(tin), Pt3d(1, 1.5, 20));
}

TEST_F(Tins, FreeingContoursDropsTheCachesAndTheDrainageMark) {
    tinrecord *tin = tnNewTin(list, false, nullptr);
    int cache = 0;
    int freed = 0;
    tin->contours = std::make_unique<ContourListRec>();
    tin->displayNodes = &cache;
    tnFreeCachesHook() = [&freed](tinrecord &) { ++freed; };
    tnDrainageComputed = true;
    tnFreeTinContours(tin);
    tnFreeCachesHook() = nullptr;
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(tin->contours, nullptr);
    EXPECT_EQ(tin->displayNodes, nullptr);
    EXPECT_FALSE(tnDrainageComputed);
}
