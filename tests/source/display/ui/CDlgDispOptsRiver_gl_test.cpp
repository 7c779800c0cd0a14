#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/opengl/GlProcessState.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpRiverPageRules.h"
#include "source/display/ui/CDlgDispOptsRiver.h"
#include "support/DialogScript.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

namespace {

// The symbol buttons take their size range from a current OpenGL context.
class RiverPage : public ::testing::Test {
  protected:
    RiverPage() : context(8, 8) {
        zyl::opengl::ResetGlState();
        context.MakeCurrent();
    }
    ~RiverPage() override { dpClearDisplayFlags(); }

    platform::SurfacelessGlContext context;
    yvd_test::SavedDisplayAttributes saved{
        &g_rivhydschematt, &g_rivhydiconatt,    &g_rivhydschlineatt, &g_rivhydgeolineatt,
        &g_rivhydbcatt,    &g_rivhydxsecicon,   &g_rivhydreachicon,  &g_rivhydlinkicon,
        &g_rivhydnodeicon, &g_rivhydrchnameatt, &g_rivhydxsecnameatt};
};

TEST_F(RiverPage, ShowsTheProgramWideValuesAndItsStartRules) {
    g_rivhydiconatt.on = false;
    g_rivhydgeolineatt.color = zyl::Color4{0, 0, 255, 0};
    g_rivhydgeolineatt.u.line.width = 3;
    CDlgDispOptsRiver page;
    ASSERT_TRUE(page.Create(nullptr));
    using yvd_test::DialogItem;
    EXPECT_TRUE(DialogItem<QCheckBox>(page, dpRiverPage::kSchematic)->isChecked());
    EXPECT_FALSE(DialogItem<QCheckBox>(page, dpRiverPage::kIcons)->isChecked());
    auto *geoLines =
        DialogItem<zyl::CColorButtonLine>(page, dpRiverPage::kGeoreferencedLinesButton);
    EXPECT_EQ(geoLines->GetColor(), 0xFF0000u);
    EXPECT_EQ(geoLines->GetWidth(), 3);
    auto *reach = DialogItem<zyl::CColorButtonSymbol>(page, dpRiverPage::kReachIcon);
    EXPECT_EQ(reach->GetSymbol(), 2);
    EXPECT_EQ(reach->GetSize(), 10);
    // Icons cleared: their buttons start disabled, the rest enabled.
    EXPECT_FALSE(reach->isEnabled());
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, dpRiverPage::kIcons));

    // Clearing the schematic disables everything but All off and All on.
    yvd_test::ClickDialogCheckBox(page, dpRiverPage::kSchematic);
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, dpRiverPage::kStationsButton));
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, CDlgDispOptsRiver::kAllOnId));
    // Checking it alone enables the icon buttons, icons still cleared.
    yvd_test::ClickDialogCheckBox(page, dpRiverPage::kSchematic);
    EXPECT_TRUE(reach->isEnabled());
}

TEST_F(RiverPage, AllOnAndOkShowEveryRiverElement) {
    for (zyl::displayattribute *attribute :
         {&g_rivhydschematt, &g_rivhydiconatt, &g_rivhydschlineatt, &g_rivhydgeolineatt,
          &g_rivhydbcatt, &g_rivhydrchnameatt, &g_rivhydxsecnameatt})
        attribute->on = false;
    CDlgDispOptsRiver page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<zyl::CButtonJUVL>(page, CDlgDispOptsRiver::kAllOnId)->click();
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, dpRiverPage::kLinkIcon));
    yvd_test::DialogItem<zyl::CColorButtonSymbol>(page, dpRiverPage::kNodeIcon)->SetSize(16);
    ASSERT_TRUE(page.UpdateData(true));
    page.OnOK();
    for (const zyl::displayattribute *attribute :
         {&g_rivhydschematt, &g_rivhydiconatt, &g_rivhydschlineatt, &g_rivhydgeolineatt,
          &g_rivhydbcatt, &g_rivhydrchnameatt, &g_rivhydxsecnameatt})
        EXPECT_TRUE(attribute->on);
    EXPECT_EQ(g_rivhydnodeicon.u.symbol.size, 16);
    EXPECT_TRUE(dpIsRebuildAll());
}

} // namespace
