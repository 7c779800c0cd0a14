#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/opengl/View.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgDispOpts2DGrid.h"
#include "support/DialogScript.h"
#include "support/DisplayOptionsPage.h"
#include "support/SavedDisplayAttributes.h"
#include "support/SurfacelessGlTest.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using yvd_test::DialogItem;
using yvd_test::IsDialogItemEnabled;

// The page's point buttons take their size range from a current context.
class GridPage : public yvd_test::SurfacelessGlTest {
  protected:
    ~GridPage() override {
        g_2Dgridblockstyle = 0;
        g_2Dgridplotzscale = 1.0;
        dpClearDisplayFlags();
        zyl::mfc::ModalDialogScript() = nullptr;
    }
    static bool Checked(QWidget &page, int id) {
        return DialogItem<QAbstractButton>(page, id)->isChecked();
    }

    yvd_test::SavedDisplayAttributes saved{&g_2Dgridnodeatt, &g_2Dgridflowvectorsatt,
                                           &g_2Dgridlakecellsattmaxarea, &g_2Dgridcellatt};
};

TEST_F(GridPage, ShowsTheOptionsWithTheZScaleDisabledOutsideCeQualW2) {
    g_2Dgridnodeatt.on = true;
    g_2Dgridnodeatt.u.point.radius = 6;
    g_2Dgridflowvectorsatt.color = zyl::Color4{0, 0, 255, 0};
    g_2Dgridblockstyle = 1;
    g_2Dgridplotzscale = 2.5;
    CDlgDispOpts2DGrid page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_TRUE(Checked(page, 1171));
    EXPECT_EQ(DialogItem<zyl::CColorButtonPoint>(page, 1172)->GetRadius(), 6);
    EXPECT_EQ(DialogItem<zyl::CColorButtonLine>(page, 1188)->GetColor(), 0xFF0000u);
    EXPECT_FALSE(Checked(page, 1699));
    EXPECT_TRUE(Checked(page, CDlgDispOpts2DGrid::kBlockedId));
    EXPECT_FALSE(Checked(page, CDlgDispOpts2DGrid::kSmoothedId));
    EXPECT_FALSE(Checked(page, CDlgDispOpts2DGrid::kContoursId));
    EXPECT_FALSE(IsDialogItemEnabled(page, CDlgDispOpts2DGrid::kOptionsId));
    EXPECT_FALSE(IsDialogItemEnabled(page, CDlgDispOpts2DGrid::kZScaleId));
    EXPECT_FALSE(IsDialogItemEnabled(page, CDlgDispOpts2DGrid::kZScaleLabelId));
    EXPECT_EQ(DialogItem<QLineEdit>(page, CDlgDispOpts2DGrid::kZScaleId)->text(), "2.5");

    // "All on" checks "Contours" and enables "Options..."; the cell style
    // stays.
    DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kAllOnId)->click();
    EXPECT_TRUE(Checked(page, CDlgDispOpts2DGrid::kContoursId));
    EXPECT_TRUE(Checked(page, 1190));
    EXPECT_TRUE(IsDialogItemEnabled(page, CDlgDispOpts2DGrid::kOptionsId));
    EXPECT_TRUE(Checked(page, CDlgDispOpts2DGrid::kBlockedId));
    DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kAllOffId)->click();
    EXPECT_FALSE(Checked(page, 1171));
    EXPECT_FALSE(IsDialogItemEnabled(page, CDlgDispOpts2DGrid::kOptionsId));
    EXPECT_TRUE(Checked(page, CDlgDispOpts2DGrid::kBlockedId));
}

TEST_F(GridPage, OkAppliesEveryOptionAndTheZScaleTravelsThoughDisabled) {
    g_2Dgridplotzscale = 2.5;
    CDlgDispOpts2DGrid page;
    ASSERT_TRUE(page.Create(nullptr));
    g_2Dgridplotzscale = 9.0;
    DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kSmoothedId)->click();
    DialogItem<QAbstractButton>(page, 1190)->click();
    DialogItem<zyl::CColorButton>(page, 1189)->SetColor(0x00FF00u);
    DialogItem<zyl::CColorButtonLine>(page, 1038)->SetWidth(3);
    // No grid: "Options..." runs no dialog.
    bool dialogShown = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) { dialogShown = true; };
    DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kContoursId)->click();
    DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kOptionsId)->click();
    EXPECT_FALSE(dialogShown);

    g_2Dgridblockstyle = 1;
    page.OnOK();
    EXPECT_EQ(g_2Dgridblockstyle, 0);
    EXPECT_TRUE(g_2Dgridlakecellsattmaxarea.on);
    EXPECT_EQ(g_2Dgridlakecellsattmaxarea.color, (zyl::Color4{0, 255, 0, 0}));
    EXPECT_EQ(g_2Dgridcellatt.u.line.width, 3);
    EXPECT_DOUBLE_EQ(g_2Dgridplotzscale, 2.5);
    EXPECT_EQ(page.Record().m_display2Dgridcontours, 1);
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(GridPage, CancelOfTheDialogChangesNothing) {
    zyl::opengl::View view;
    yvd_test::OnDisplayOptionsPage(
        " 2D Grid Data", 3020, [](CDlgDisplayOptions &dialog, QWidget &page) {
            DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kAllOnId)->click();
            DialogItem<QAbstractButton>(page, CDlgDispOpts2DGrid::kBlockedId)->click();
            dialog.reject();
        });
    EXPECT_FALSE(g_2Dgridnodeatt.on);
    EXPECT_EQ(g_2Dgridblockstyle, 0);
    EXPECT_FALSE(dpIsRebuildAll());
}

} // namespace
