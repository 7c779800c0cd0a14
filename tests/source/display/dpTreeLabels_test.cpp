#include "source/display/dpTreeLabels.h"

#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/tiModelType.h"
#include "source/display/dpTreeDisplayAttributes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TreeLabelsTest : public ::testing::Test {
  protected:
    TreeLabelsTest() {
        saved = vwCurrentView();
        vwCurrentView().scaleY = -1;
        vwCurrentView().offsetY = 500;
        savedModel = tiGetCurrentModelType();
        outlet->kind = TreeElementKind::Outlet;
        outlet->name = "Outlet 1";
        outlet->location = Pt3d(100, 200, 0);
    }
    ~TreeLabelsTest() override {
        vwCurrentView() = saved;
        tiSetModelType(savedModel);
        g_sinktreeatt.u.symbol.size = 8;
        dpClearOutletLabels();
        dpClearBasinLabels();
    }
    vwViewTransform saved;
    int savedModel = 0;
    std::shared_ptr<TreeObject> outlet = std::make_shared<TreeObject>();
};

TEST_F(TreeLabelsTest, TheOutletAttributeFollowsReservoirThenKind) {
    struct Case {
        int kind;
        bool reservoir;
        const zyl::displayattribute *expected;
    };
    const Case cases[] = {{0, false, &g_outlettreeatt},   {2, false, &g_sinktreeatt},
                          {3, false, &g_sourcetreeatt},   {7, false, &g_outlettreeatt},
                          {2, true, &g_reservoirtreeatt}, {3, true, &g_reservoirtreeatt}};
    for (const Case &c : cases) {
        outlet->outletKind = c.kind;
        outlet->hasReservoir = c.reservoir;
        EXPECT_EQ(&dpGetTreeNodeAttribute(*outlet), c.expected) << c.kind << c.reservoir;
    }
}

TEST_F(TreeLabelsTest, ASinkLabelIsOffsetByTheSinkSymbolSize) {
    outlet->outletKind = 2;
    g_sinktreeatt.u.symbol.size = 12;
    const auto labels = dpOutletLabels(*outlet);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Outlet 1");
    EXPECT_EQ(labels[0].anchor, Pt3d(100, 300, 0));
    EXPECT_EQ(std::pair(labels[0].dx, labels[0].dy), std::pair(12, 12));
    EXPECT_TRUE(labels[0].scaledOffset);
    outlet->outletKind = 0;
    EXPECT_EQ(dpOutletLabels(*outlet)[0].dx, g_outlettreeatt.u.symbol.size);
}

TEST_F(TreeLabelsTest, SecondLabelAndTheModratLinkAddLabels) {
    outlet->showSecondLabel = true;
    outlet->secondLabel = "Q=12";
    outlet->secondLabelPos = Pt3d(150, 250, 0);
    TreeObject linked;
    linked.name = "Reach 7";
    linked.location = Pt3d(200, 100, 0);
    outlet->downstreamLink = &linked;
    tiSetModelType(0);
    auto labels = dpOutletLabels(*outlet);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "Q=12");
    EXPECT_EQ(labels[1].anchor, Pt3d(150, 250, 0));
    tiSetModelType(4);
    labels = dpOutletLabels(*outlet);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[2].text, "Reach 7");
    EXPECT_EQ(labels[2].anchor, Pt3d(150, 350, 0));
}

TEST_F(TreeLabelsTest, ListedElementsAreLabelledInOrderWhileTheyLive) {
    auto basin = std::make_shared<TreeObject>();
    basin->name = "Basin A";
    dpAddBasinLabel(basin);
    auto gone = std::make_shared<TreeObject>();
    gone->name = "Basin B";
    dpAddBasinLabel(gone);
    gone.reset();
    const auto labels = dpListedBasinLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Basin A");
    EXPECT_EQ(labels[0].dx, g_basintreeatt.u.symbol.size);
    dpClearBasinLabels();
    EXPECT_TRUE(dpListedBasinLabels().empty());
}

} // namespace
