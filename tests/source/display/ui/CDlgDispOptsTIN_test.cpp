#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/DispOptsRecordMembers.h"
#include "source/display/DispOptsRecordValues.h"
#include "source/display/SavedDisplayOptions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/ui/CDlgDispOptsTIN.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kTinCheckIds[] = {1004, 1005, 1007, 1011, 1013, 1016, 1017, 1018, 1019, 1034,
                            1023, 1025, 1026, 1028, 1030, 1032, 1036, 1009, 1038, 1040};

class TinPage : public ::testing::Test {
  protected:
    TinPage() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~TinPage() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        tnDeleteAllTins(tnTinList());
        dpClearDisplayFlags();
    }

    static bool Checked(QWidget &page, int id) {
        return yvd_test::DialogItem<QCheckBox>(page, id)->isChecked();
    }
    static void SetChecked(QWidget &page, int id, bool on) {
        yvd_test::DialogItem<QCheckBox>(page, id)->setChecked(on);
    }

    yvd_test::SavedTinDisplayOptions saved;
    std::vector<std::string> messages;
    // The view whose settings the whole dialog shows.
    zyl::opengl::View view;
};

TEST_F(TinPage, ShowsTheProgramWideValuesAndOkAppliesTheEdits) {
    g_tinvectorsatt.color = zyl::Color4{10, 20, 30, 0};
    g_trianglesatt.on = true;
    g_trianglesatt.u.line.width = 3;
    g_unlockverticesatt.u.symbol.symbolid = 2;
    g_tintexturemap.on = false;
    g_soilgroupatt.on = true;
    g_landuseatt.on = false;
    cnGetGeneralContourOptions()->display = true;
    CDlgDispOptsTIN page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButton>(page, 105)->GetColor(),
              (zyl::Color4{10, 20, 30, 0}).ToColorRef());
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButtonLine>(page, 1259)->GetWidth(), 3);
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButtonSymbol>(page, 1003)->GetSymbol(), 2);
    EXPECT_TRUE(Checked(page, 1007));
    EXPECT_FALSE(Checked(page, 1034));
    EXPECT_TRUE(Checked(page, CDlgDispOptsTIN::kSoilTypeId));
    EXPECT_FALSE(Checked(page, CDlgDispOptsTIN::kLandUseId));
    EXPECT_TRUE(Checked(page, CDlgDispOptsTIN::kContoursId));
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, CDlgDispOptsTIN::kContourOptionsId));

    const zyl::Color4 channelsBefore = g_flatchanneledgesatt.color;
    yvd_test::DialogItem<zyl::CColorButtonLine>(page, 1029)->SetColor(0x000000FFu);
    yvd_test::DialogItem<zyl::CColorButtonLine>(page, 1259)->SetWidth(6);
    SetChecked(page, 1007, false);
    SetChecked(page, 1034, true);
    SetChecked(page, CDlgDispOptsTIN::kSoilTypeId, false);
    SetChecked(page, CDlgDispOptsTIN::kLandUseId, true);
    SetChecked(page, CDlgDispOptsTIN::kContoursId, false);
    page.OnOK();
    EXPECT_EQ(g_flatridgeedgesatt.color.r, 255);
    EXPECT_EQ(g_flatchanneledgesatt.color, channelsBefore);
    EXPECT_FALSE(g_trianglesatt.on);
    EXPECT_EQ(g_trianglesatt.u.line.width, 6);
    EXPECT_TRUE(g_tintexturemap.on);
    EXPECT_FALSE(g_soilgroupatt.on);
    EXPECT_TRUE(g_landuseatt.on);
    EXPECT_FALSE(cnGetGeneralContourOptions()->display);
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(TinPage, AllOffAndAllOnSetEveryBoxAndTheOptionsButtonFollowsContours) {
    CDlgDispOptsTIN page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTIN::kAllOffId)->click();
    for (int id : kTinCheckIds)
        EXPECT_FALSE(Checked(page, id)) << id;
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, CDlgDispOptsTIN::kContourOptionsId));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTIN::kAllOnId)->click();
    for (int id : kTinCheckIds)
        EXPECT_TRUE(Checked(page, id)) << id;
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, CDlgDispOptsTIN::kContourOptionsId));
    yvd_test::DialogItem<QCheckBox>(page, CDlgDispOptsTIN::kContoursId)->click();
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, CDlgDispOptsTIN::kContourOptionsId));
}

TEST_F(TinPage, TheButtonsWithoutDataShowTheirMessagesAndKeepThePageOpen) {
    cnGetGeneralContourOptions()->display = true;
    CDlgDispOptsTIN page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTIN::kContourOptionsId)->click();
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTIN::kSoilTypeOptionsId)->click();
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTIN::kLandUseOptionsId)->click();
    EXPECT_EQ(messages,
              (std::vector<std::string>{"You nust define a TIN before setting its contour options",
                                        "There are no soil group attributes to display",
                                        "There are no land use attributes to display"}));
}

// The whole dialog: Cancel drops the page's edits, OK applies them.
TEST_F(TinPage, TheDialogsCancelChangesNothingAndItsOkApplies) {
    ASSERT_NE(tnNewActiveTin(), nullptr);
    g_boundariesatt.on = true;
    g_tinvectorsatt.color = zyl::Color4{1, 2, 3, 0};
    for (bool confirm : {false, true}) {
        bool ran = false;
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            ran = true;
            auto &options = static_cast<CDlgDisplayOptions &>(dialog);
            auto *page = dynamic_cast<CDlgDispOptsTIN *>(
                options.PageArea(CDlgDisplayOptions::kTinPageAreaId)->widget(0));
            ASSERT_NE(page, nullptr);
            SetChecked(*page, 1011, false);
            yvd_test::DialogItem<zyl::CColorButton>(*page, 105)->SetColor(0x00332211u);
            if (confirm)
                dialog.accept();
            else
                dialog.reject();
        };
        dpOpenDisplayOptions(0);
        EXPECT_TRUE(ran);
        EXPECT_EQ(g_boundariesatt.on, !confirm);
        EXPECT_EQ(g_tinvectorsatt.color,
                  confirm ? (zyl::Color4{0x11, 0x22, 0x33, 0}) : (zyl::Color4{1, 2, 3, 0}));
    }
}

// Distinct values in every member reach the controls and come back
// unchanged through OK.
TEST_F(TinPage, OkWithoutEditsPassesEveryMemberThrough) {
    EDispOptsTIN distinct;
    int seed = 3;
    for (auto &[key, attribute] : yvd_test::TinStoredAttributes(distinct))
        yvd_test::SetDistinctValues(*attribute, seed += 4);
    distinct.m_soilgroup = true;
    distinct.m_landuse = false;
    distinct.m_tincontours = false;
    distinct.Apply();
    EDispOptsTIN before;
    CDlgDispOptsTIN page;
    ASSERT_TRUE(page.Create(nullptr));
    page.OnOK();
    EDispOptsTIN after;
    yvd_test::ExpectSameStoredValues(yvd_test::TinStoredAttributes(before),
                                     yvd_test::TinStoredAttributes(after), false);
    EXPECT_TRUE(after.m_soilgroup);
    EXPECT_FALSE(after.m_landuse);
    EXPECT_FALSE(after.m_tincontours);
}

} // namespace
