#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/opengl/GlProcessState.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/plot/hgHydrographIcons.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpHydroPageRules.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/ui/CDlgDispOptsHydro.h"
#include "support/DialogScript.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

namespace {

// The symbol buttons take their size range from a current OpenGL context.
class HydroPage : public ::testing::Test {
  protected:
    HydroPage() : context(8, 8) {
        zyl::opengl::ResetGlState();
        context.MakeCurrent();
    }
    ~HydroPage() override {
        plainValues.Apply();
        dpClearDisplayFlags();
    }

    platform::SurfacelessGlContext context;
    yvd_test::SavedDisplayAttributes saved{&g_outlettreeatt,
                                           &g_reservoirtreeatt,
                                           &g_basintreeatt,
                                           &g_diversiontreeatt,
                                           &g_sinktreeatt,
                                           &g_sourcetreeatt,
                                           &g_displayoutletconnections,
                                           &g_displaybasinconnections,
                                           &g_displaydivertconnections,
                                           &g_hectreenamesatt};
    const EDispOptsHydro plainValues;
};

TEST_F(HydroPage, ShowsTheProgramWideValues) {
    g_displaytree = 2;
    g_displayhydroicons = 1;
    g_squarehydroicons = 1;
    g_displayratios[1] = 1;
    HydrographIconWidth = 30;
    g_basintreeatt.u.symbol.size = 12;
    CDlgDispOptsHydro page;
    ASSERT_TRUE(page.Create(nullptr));
    using yvd_test::DialogItem;
    auto *mode = DialogItem<zyl::CComboBoxJUVL>(page, dpHydroPage::kTreeMode);
    ASSERT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->itemText(0).toStdString(), "In Hydrologic Modeling Module");
    EXPECT_EQ(mode->GetCurSel(), 2);
    EXPECT_TRUE(DialogItem<QCheckBox>(page, dpHydroPage::kHydrographIcons)->isChecked());
    EXPECT_TRUE(DialogItem<QCheckBox>(page, 1162)->isChecked()) << "Ratio 2";
    EXPECT_FALSE(DialogItem<QCheckBox>(page, 1163)->isChecked()) << "Ratio 1";
    EXPECT_EQ(DialogItem<zyl::CEditJUVLInt>(page, dpHydroPage::kWidth)->GetValue(), 30);
    EXPECT_EQ(DialogItem<zyl::CColorButtonSymbol>(page, dpHydroPage::kBasinButton)->GetSize(), 12);
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, dpHydroPage::kWidth));
    EXPECT_TRUE(DialogItem<QWidget>(page, dpHydroPage::kHeight)->isHidden()) << "square icons";
}

TEST_F(HydroPage, SquareIconsMakeTheHeightTheWidthOnOk) {
    g_displayhydroicons = 1;
    HydrographIconWidth = 22;
    HydrographIconHeight = 22;
    CDlgDispOptsHydro page;
    ASSERT_TRUE(page.Create(nullptr));
    using yvd_test::DialogItem;
    DialogItem<zyl::CEditJUVLInt>(page, dpHydroPage::kHeight)->SetValue(5);
    DialogItem<zyl::CEditJUVLInt>(page, dpHydroPage::kWidth)->SetValue(40);
    yvd_test::ClickDialogCheckBox(page, dpHydroPage::kSquareIcons);
    EXPECT_TRUE(DialogItem<QWidget>(page, dpHydroPage::kHeight)->isHidden());
    DialogItem<zyl::CComboBoxJUVL>(page, dpHydroPage::kTreeMode)->SetCurSel(1);
    ASSERT_TRUE(page.UpdateData(true));
    page.OnOK();
    EXPECT_EQ(HydrographIconWidth, 40);
    EXPECT_EQ(HydrographIconHeight, 40);
    EXPECT_EQ(g_squarehydroicons, 1);
    EXPECT_EQ(g_displaytree, 1);
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(HydroPage, AllOffAndOkHidesTheTreeButKeepsAutoscale) {
    g_autoscaletreeicons = true;
    g_displayhydroicons = 1;
    CDlgDispOptsHydro page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<zyl::CButtonJUVL>(page, CDlgDispOptsHydro::kAllOffId)->click();
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, dpHydroPage::kWidth));
    ASSERT_TRUE(page.UpdateData(true));
    page.OnOK();
    for (const zyl::displayattribute *attribute :
         {&g_outlettreeatt, &g_reservoirtreeatt, &g_basintreeatt, &g_diversiontreeatt,
          &g_sinktreeatt, &g_sourcetreeatt, &g_displayoutletconnections, &g_displaybasinconnections,
          &g_displaydivertconnections, &g_hectreenamesatt})
        EXPECT_FALSE(attribute->on);
    EXPECT_EQ(g_displayhydroicons, 0);
    EXPECT_EQ(g_hydrolegend, 0);
    EXPECT_TRUE(g_autoscaletreeicons);
}

} // namespace
