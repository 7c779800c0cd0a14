#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/ui/CDlgDispOptsDrawingGrid.h"
#include "support/DialogScript.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

namespace {

class DrawingGridPage : public ::testing::Test {
  protected:
    ~DrawingGridPage() override {
        before.Apply();
        g_displaygrid = false;
    }

    // The view whose snapping the page sets.
    zyl::opengl::View view;
    yvd_test::SavedDisplayAttributes saved{&g_xgridlinetextatt, &g_ygridlinetextatt};
    const EDispOptsSettings before;
};

TEST_F(DrawingGridPage, ShowsTheGridAndOkAppliesIt) {
    g_gridspacing = 2.5;
    g_gridlinespacing = 4;
    g_snaptogrid = true;
    g_gridcolor = zyl::Color4{0, 255, 0, 0};
    g_xgridlinetextatt.on = true;
    CDlgDispOptsDrawingGrid page;
    ASSERT_TRUE(page.Create(nullptr));
    using yvd_test::DialogItem;
    EXPECT_DOUBLE_EQ(
        DialogItem<zyl::CEditJUVLFloat>(page, CDlgDispOptsDrawingGrid::kSpacingId)->GetValue(),
        2.5);
    EXPECT_EQ(
        DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsDrawingGrid::kLineIncrementId)->GetValue(),
        4);
    EXPECT_TRUE(DialogItem<QCheckBox>(page, CDlgDispOptsDrawingGrid::kSnapId)->isChecked());
    EXPECT_EQ(
        DialogItem<zyl::CColorButton>(page, CDlgDispOptsDrawingGrid::kGridColourId)->GetColor(),
        0x00FF00u);
    EXPECT_TRUE(DialogItem<QCheckBox>(page, CDlgDispOptsDrawingGrid::kXTextsId)->isChecked());
    EXPECT_FALSE(DialogItem<QCheckBox>(page, CDlgDispOptsDrawingGrid::kYTextsId)->isChecked());

    DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsDrawingGrid::kYStepId)->SetValue(3);
    DialogItem<zyl::CColorButton>(page, CDlgDispOptsDrawingGrid::kYColourId)->SetColor(0xFF);
    yvd_test::ClickDialogCheckBox(page, CDlgDispOptsDrawingGrid::kYTextsId);
    ASSERT_TRUE(page.UpdateData(true));
    page.OnOK();
    EXPECT_EQ(g_ygridsteptext, 3);
    EXPECT_TRUE(g_ygridlinetextatt.on);
    EXPECT_EQ(g_ygridlinetextatt.color, (zyl::Color4{255, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(g_gridspacing, 2.5);
    EXPECT_EQ(g_gridlinespacing, 4);
}

TEST_F(DrawingGridPage, AnyOfLinesPointsOrAxisSwitchesTheGridOn) {
    struct Case {
        int checkId;
        bool shown;
    };
    for (const Case &c : {Case{CDlgDispOptsDrawingGrid::kAxisId, true},
                          Case{CDlgDispOptsDrawingGrid::kPointsId, true},
                          Case{CDlgDispOptsDrawingGrid::kLinesId, true}, Case{0, false}}) {
        g_displaygridlines = g_displaygridpoints = g_displaygridaxis = false;
        g_displaygrid = !c.shown;
        CDlgDispOptsDrawingGrid page;
        ASSERT_TRUE(page.Create(nullptr));
        if (c.checkId)
            yvd_test::ClickDialogCheckBox(page, c.checkId);
        ASSERT_TRUE(page.UpdateData(true));
        page.OnOK();
        EXPECT_EQ(g_displaygrid, c.shown) << c.checkId;
    }
}

} // namespace
