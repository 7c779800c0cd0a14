#include "Shared1/latlon/GisSdkVerticalDisplay.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/arcgis/giDrawingSettings.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/display/ui/CDlgDispOptsGIS.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/DialogScript.h"
#include "support/DisplayOptionsPage.h"
#include "support/SurfacelessGlTest.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::DialogItem;

// The page's point button takes its size range from a current context.
class GisPage : public yvd_test::SurfacelessGlTest {
  protected:
    GisPage() {
        zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = [this] { ++refreshes; };
        SetProjectModifiedFlag(1, false);
    }
    ~GisPage() override {
        giGetDrawingSettings() = savedSettings;
        GM_SetVerticalDisplayOptions(savedOptions);
        zyl::EGraphicsWindowRefreshPauser::Hooks() = zyl::GraphicsRefreshHooks();
        SetProjectModifiedFlag(1, false);
    }

    GiDrawingSettings savedSettings = giGetDrawingSettings();
    GM_VerticalDisplayOptions_t savedOptions = GM_GetVerticalDisplayOptions();
    int refreshes = 0;
};

TEST_F(GisPage, ShowsTheSettingsAndOkSetsThemWithTheRasterOptions) {
    giGetDrawingSettings().pointRadius = 5.0;
    giGetDrawingSettings().lineDisplay = false;
    GM_SetVerticalDisplayOptions({"Global Shader", 0});
    CDlgDispOptsGIS page;
    ASSERT_TRUE(page.Create(nullptr));
    auto *shaders = DialogItem<zyl::CComboBoxJUVL>(page, CDlgDispOptsGIS::kShaderId);
    ASSERT_EQ(shaders->count(), 4);
    EXPECT_EQ(shaders->currentText(), "Global Shader");
    EXPECT_FALSE(DialogItem<QAbstractButton>(page, CDlgDispOptsGIS::kHillShadingId)->isChecked());
    EXPECT_EQ(DialogItem<zyl::CColorButtonPoint>(page, 2842)->GetRadius(), 5);
    EXPECT_FALSE(DialogItem<QAbstractButton>(page, 21)->isChecked());
    EXPECT_EQ(DialogItem<zyl::CColorButton>(page, 2845)->GetColor(), 0xFF0000u);

    shaders->SetCurSel(3);
    DialogItem<QAbstractButton>(page, CDlgDispOptsGIS::kHillShadingId)->click();
    DialogItem<QAbstractButton>(page, 21)->click();
    DialogItem<zyl::CColorButtonLine>(page, 2844)->SetWidth(6);
    page.OnOK();
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mShaderName, "HSV Shader");
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mHillShading, 1);
    EXPECT_TRUE(giGetDrawingSettings().lineDisplay);
    EXPECT_EQ(giGetDrawingSettings().polygonWidth, 6);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GisPage, AnUnknownShaderStaysButHillShadingIsStillWritten) {
    GM_SetVerticalDisplayOptions({"Slope Shader", 1});
    CDlgDispOptsGIS page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_EQ(DialogItem<zyl::CComboBoxJUVL>(page, CDlgDispOptsGIS::kShaderId)->GetCurSel(), -1);
    DialogItem<QAbstractButton>(page, CDlgDispOptsGIS::kHillShadingId)->click();
    page.OnOK();
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mShaderName, "Slope Shader");
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mHillShading, 0);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2) << "OK marks the project even when nothing changed";
}

TEST_F(GisPage, CancelOfTheDialogChangesNothing) {
    zyl::opengl::View view;
    GM_SetVerticalDisplayOptions({"Atlas Shader", 1});
    yvd_test::OnDisplayOptionsPage(
        " GIS Data", 3024, [](CDlgDisplayOptions &dialog, QWidget &page) {
            DialogItem<QAbstractButton>(page, 1123)->click();
            DialogItem<QAbstractButton>(page, CDlgDispOptsGIS::kHillShadingId)->click();
            DialogItem<zyl::CComboBoxJUVL>(page, CDlgDispOptsGIS::kShaderId)->SetCurSel(2);
            dialog.reject();
        });
    EXPECT_TRUE(giGetDrawingSettings().pointDisplay);
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mShaderName, "Atlas Shader");
    EXPECT_EQ(GM_GetVerticalDisplayOptions().mHillShading, 1);
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);
}

} // namespace
