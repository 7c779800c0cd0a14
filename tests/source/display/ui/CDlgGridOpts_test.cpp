#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/vwSetSnapToGrid.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/Main/ui/CommonCommands.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/ui/CDlgGridOpts.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/DialogScript.h"
#include "support/PressOk.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using yvd_test::DialogItem;

class GridOptions : public ::testing::Test {
  protected:
    ~GridOptions() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::EGraphicsWindowRefreshPauser::Hooks() = zyl::GraphicsRefreshHooks();
        g_snaptogrid = false;
        g_gridspacing = 10.0;
        g_gridcolor = zyl::Color4{};
        g_displaygridlines = g_displaygridpoints = g_displaygridaxis = g_displaygrid = false;
        g_gridlinespacing = 5;
        g_xgridsteptext = 1;
        SetProjectModifiedFlag(1, false);
    }

    void Run(const std::function<void(QDialog &)> &script) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) { script(dialog); };
        dpEditGridOptions();
    }
    static void Click(QDialog &dialog, int id) { DialogItem<QAbstractButton>(dialog, id)->click(); }
    // Where the view puts a point dragged to (13.7, 26.2).
    double SnappedX() const {
        double x = 13.7, y = 26.2;
        view.SnapPoint(x, y);
        return x;
    }

    zyl::opengl::View view;
    yvd_test::SavedDisplayAttributes saved{&g_xgridlinetextatt, &g_ygridlinetextatt};
};

TEST_F(GridOptions, OkTakesEveryControlIntoItsValue) {
    g_gridlinespacing = 3;
    g_xgridlinetextatt.color = zyl::Color4{0, 0, 255, 0};
    Run([](QDialog &dialog) {
        EXPECT_EQ(DialogItem<QLineEdit>(dialog, CDlgGridOpts::kGridSpacingId)->text(), "10.00");
        EXPECT_EQ(DialogItem<QLineEdit>(dialog, CDlgGridOpts::kLineSpacingId)->text(), "3");
        EXPECT_EQ(DialogItem<zyl::CColorButton>(dialog, CDlgGridOpts::kXColourId)->GetColor(),
                  0xFF0000u);
        yvd_test::TypeIntoDialogItem(dialog, CDlgGridOpts::kGridSpacingId, "2.5");
        yvd_test::TypeIntoDialogItem(dialog, CDlgGridOpts::kXStepId, "4");
        DialogItem<zyl::CColorButton>(dialog, CDlgGridOpts::kGridColourId)->SetColor(0x00FF00u);
        Click(dialog, CDlgGridOpts::kSnapToGridId);
        Click(dialog, CDlgGridOpts::kXCoordinatesId);
        yvd_test::PressOk(dialog);
    });
    EXPECT_DOUBLE_EQ(g_gridspacing, 2.5);
    EXPECT_EQ(g_xgridsteptext, 4);
    EXPECT_EQ(g_gridcolor, (zyl::Color4{0, 255, 0, 0}));
    EXPECT_TRUE(g_snaptogrid);
    EXPECT_TRUE(g_xgridlinetextatt.on);
    EXPECT_DOUBLE_EQ(SnappedX(), 12.5) << "the view snaps to the new spacing";
}

TEST_F(GridOptions, LinesPointsAndTheAxisSwitchTheDrawingGrid) {
    const int switches[] = {CDlgGridOpts::kGridLinesId, CDlgGridOpts::kGridPointsId,
                            CDlgGridOpts::kAxisId};
    for (const int id : switches) {
        Run([id](QDialog &dialog) {
            Click(dialog, id);
            yvd_test::PressOk(dialog);
        });
        EXPECT_TRUE(g_displaygrid) << id;
        Run([id](QDialog &dialog) {
            Click(dialog, id);
            yvd_test::PressOk(dialog);
        });
        EXPECT_FALSE(g_displaygrid) << id;
    }
    EXPECT_FALSE(g_displaygridlines || g_displaygridpoints || g_displaygridaxis);
}

TEST_F(GridOptions, TheCommandReappliesSnapAndRedrawsAfterCancel) {
    g_snaptogrid = true;
    g_gridspacing = 10.0;
    g_displaygridpoints = true;
    vwSetSnapToGrid(false, 1.0);
    int refreshes = 0;
    zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = [&refreshes] { ++refreshes; };
    zyl::CommandRouter router;
    RegisterCommonCommands(router, std::make_shared<zyl::UpdateRuleContext>(), nullptr);
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        Click(dialog, CDlgGridOpts::kGridPointsId);
        Click(dialog, CDlgGridOpts::kSnapToGridId);
    };
    EXPECT_EQ(router.Dispatch(10566), zyl::CommandRouter::Outcome::Ran);
    EXPECT_TRUE(g_snaptogrid) << "Cancel changes no value";
    EXPECT_TRUE(g_displaygridpoints);
    EXPECT_TRUE(g_displaygrid);
    EXPECT_DOUBLE_EQ(SnappedX(), 10.0);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
}

} // namespace
