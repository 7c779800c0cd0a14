#include "source/display/gl/dpAlwaysRunLists.h"

#include "Shared1/opengl/DisplayList.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeLabels.h"
#include "source/display/gl/dpSceneDraw.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class AlwaysRunListsTest : public yvd_test::GlCanvasTest {
  protected:
    AlwaysRunListsTest() {
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
        g_displaytree = 1;
    }
    ~AlwaysRunListsTest() override {
        tiSetActiveTree(nullptr, false);
        g_displaytree = 0;
        dpClearDisplayFlags();
        dpClearOutletLabels();
    }

    bool ListShown(const std::string &name) {
        for (const auto &list : canvas.device.DisplayLists())
            if (list->GetName() == name)
                return list->IsShown();
        return false;
    }
};

} // namespace

TEST_F(AlwaysRunListsTest, TheTreeListShowsWhileTheActiveTreeHasARootElement) {
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("HecTree"));

    auto tree = std::make_shared<HydroTree>();
    auto node = std::make_shared<TreeNode>();
    node->object = std::make_shared<TreeObject>();
    node->object->kind = TreeElementKind::Outlet;
    node->object->name = "Outlet 1";
    node->downstream = &tree->root;
    tree->root.firstChild = node;
    tiSetActiveTree(tree, false);
    dpSetDisplayFlag(93, true);
    dpUpdateDisplay();
    EXPECT_TRUE(ListShown("HecTree"));
    // The rebuild listed the outlet for its label.
    ASSERT_EQ(dpListedOutletLabels().size(), 1u);
    EXPECT_EQ(dpListedOutletLabels()[0].text, "Outlet 1");

    tiSetActiveTree(nullptr, false);
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("HecTree"));
}
