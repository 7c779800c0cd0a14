#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/etree/ETreeItem.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/flDrainUnits.h"
#include "source/display/DispOptsRecordMembers.h"
#include "source/display/DispOptsRecordValues.h"
#include "source/display/SavedDisplayOptions.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgDispOptsDEM.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const int kDemCheckIds[] = {1108, 1113, 1114, 1115, 1123, 1126, 1127, 1129,
                            1117, 1118, 1119, 1120, 1131, 1132, 1133};

class DemPage : public ::testing::Test {
  protected:
    DemPage() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~DemPage() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::dem::DeleteAllDems();
        daRainGridItem() = nullptr;
        flEditDrainUnitsHook() = nullptr;
        displayAreaUnits = areaUnits;
        dpClearDisplayFlags();
    }
    static QCheckBox *Check(QWidget &page, int id) {
        return yvd_test::DialogItem<QCheckBox>(page, id);
    }
    static zyl::CEditJUVLInt *StepEdit(QWidget &page) {
        return yvd_test::DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsDEM::kDisplayStepId);
    }
    std::shared_ptr<zyl::dem::demrecord> ActiveDemWithContours() {
        auto dem = zyl::dem::AddDem(
            std::make_shared<zyl::dem::demrecord>(2, 2, 1.0, 0.0, 1.0, 0.0, 1.0, 1.0, "dem", false),
            false);
        zyl::dem::SetActiveDem(dem);
        dem->contours = std::make_unique<ContourListRec>();
        return dem;
    }

    yvd_test::SavedDemDisplayOptions saved;
    int areaUnits = displayAreaUnits;
    std::vector<std::string> messages;
    zyl::opengl::View view;
};

TEST_F(DemPage, ShowsTheValuesAndUnitsAndOkAppliesThemAndTheGridSwitches) {
    displayAreaUnits = 2;
    g_demwatershedatt.color = zyl::Color4{4, 5, 6, 0};
    g_demwatershedatt.on = false;
    dmDisplayStep() = 3;
    g_demminaccumdisplay = 2.5;
    g_displaydemrainfallgrids = true;
    g_displaydemlandusegrids = true;
    zyl::ETreeItem landUseItem(0, 0);
    landUseItem.SetChecked(0, false, false);
    daLandUseGridItem() = &landUseItem;
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_EQ(yvd_test::DialogItem<QLabel>(page, CDlgDispOptsDEM::kUnitsLabelId)->text(),
              "[acres]");
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButton>(page, 1109)->GetColor(),
              (zyl::Color4{4, 5, 6, 0}).ToColorRef());
    EXPECT_FALSE(Check(page, 1108)->isChecked());
    EXPECT_EQ(StepEdit(page)->GetValue(), 3);
    EXPECT_DOUBLE_EQ(
        yvd_test::DialogItem<zyl::CEditJUVLFloat>(page, CDlgDispOptsDEM::kMinAccumulationId)
            ->GetValue(),
        2.5);
    // Without its explorer item the rainfall box shows the switch; the land
    // use box shows its item.
    EXPECT_TRUE(Check(page, CDlgDispOptsDEM::kRainfallGridId)->isChecked());
    EXPECT_FALSE(Check(page, CDlgDispOptsDEM::kLandUseGridsId)->isChecked());

    Check(page, 1108)->setChecked(true);
    Check(page, 1117)->setChecked(true);
    Check(page, CDlgDispOptsDEM::kRainfallGridId)->setChecked(false);
    Check(page, CDlgDispOptsDEM::kLandUseGridsId)->setChecked(true);
    page.OnOK();
    daLandUseGridItem() = nullptr;
    EXPECT_TRUE(g_demwatershedatt.on);
    EXPECT_TRUE(g_demcolorfillbasinsatt);
    EXPECT_FALSE(g_displaydemrainfallgrids);
    EXPECT_TRUE(g_displaydemlandusegrids);
    EXPECT_TRUE(landUseItem.IsChecked());
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(DemPage, OnlyAChangedDisplayStepFreesTheActiveDemsContours) {
    auto dem = ActiveDemWithContours();
    {
        CDlgDispOptsDEM page;
        ASSERT_TRUE(page.Create(nullptr));
        page.OnOK();
    }
    EXPECT_NE(dem->contours, nullptr);
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    StepEdit(page)->SetValue(StepEdit(page)->GetValue() + 2);
    page.OnOK();
    EXPECT_EQ(dem->contours, nullptr);
}

TEST_F(DemPage, ChangeUnitsShowsTheNewUnitAndTheConvertedMinimum) {
    displayAreaUnits = 0;
    g_demminaccumdisplay = 1.0;
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    auto *minimum =
        yvd_test::DialogItem<zyl::CEditJUVLFloat>(page, CDlgDispOptsDEM::kMinAccumulationId);
    flEditDrainUnitsHook() = [] {
        displayAreaUnits = 3;
        g_demminaccumdisplay = 258.99881;
        return true;
    };
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDEM::kChangeUnitsId)->click();
    EXPECT_EQ(yvd_test::DialogItem<QLabel>(page, CDlgDispOptsDEM::kUnitsLabelId)->text(), "[ha]");
    EXPECT_EQ(minimum->text(), "258.9988");
}

TEST_F(DemPage, AllOffAndAllOnSetTheFifteenBoxes) {
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDEM::kAllOffId)->click();
    for (int id : kDemCheckIds)
        EXPECT_FALSE(Check(page, id)->isChecked()) << id;
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDEM::kAllOnId)->click();
    for (int id : kDemCheckIds)
        EXPECT_TRUE(Check(page, id)->isChecked()) << id;
}

TEST_F(DemPage, ContourOptionsWithoutADemShowTheMessageAndOpenNothing) {
    bool opened = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
        opened = true;
        dialog.reject();
    };
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDEM::kContourOptionsId)->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages,
              std::vector<std::string>{"You must define a DEM before setting its contour options"});
}

TEST_F(DemPage, TheDialogsCancelChangesNothing) {
    ActiveDemWithContours();
    g_demstreamatt.on = true;
    g_demminaccumdisplay = 1.0;
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &options = static_cast<CDlgDisplayOptions &>(dialog);
        auto *page = dynamic_cast<CDlgDispOptsDEM *>(options.PageArea(3016)->widget(0));
        ASSERT_NE(page, nullptr);
        Check(*page, 1113)->setChecked(false);
        yvd_test::DialogItem<zyl::CEditJUVLFloat>(*page, CDlgDispOptsDEM::kMinAccumulationId)
            ->SetValue(7.0, -1);
        dialog.reject();
    };
    dpOpenDisplayOptions(0);
    EXPECT_TRUE(g_demstreamatt.on);
    EXPECT_DOUBLE_EQ(g_demminaccumdisplay, 1.0);
}

// Distinct values in every member reach the controls and come back
// unchanged through OK.
TEST_F(DemPage, OkWithoutEditsPassesEveryMemberThrough) {
    EDispOptsDEM distinct;
    int seed = 3;
    for (auto &[key, attribute] : yvd_test::DemAttributes(distinct))
        yvd_test::SetDistinctValues(*attribute, seed += 4);
    distinct.m_demdisplaystep = 5;
    distinct.m_demminaccumdisplay = 3.25;
    distinct.m_demcolorfillbasinsatt = true;
    distinct.m_demfillbasinboundaryonlyatt = true;
    distinct.m_displaydembasinpatterns = false;
    distinct.Apply();
    EDispOptsDEM before;
    CDlgDispOptsDEM page;
    ASSERT_TRUE(page.Create(nullptr));
    page.OnOK();
    EDispOptsDEM after;
    yvd_test::ExpectSameStoredValues(yvd_test::DemAttributes(before),
                                     yvd_test::DemAttributes(after), false);
    EXPECT_EQ(after.m_demdisplaystep, 5);
    EXPECT_DOUBLE_EQ(after.m_demminaccumdisplay, 3.25);
    EXPECT_TRUE(after.m_demcolorfillbasinsatt);
    EXPECT_TRUE(after.m_demfillbasinboundaryonlyatt);
    EXPECT_FALSE(after.m_displaydembasinpatterns);
}

} // namespace
