#include "source/terrain/dem/ui/DlgConvertToDEMOpts.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemToTinCommand.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/ui/DemDialogItems.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dem_test::Item;
using zyl::CDlgConvertToDEMOpts;
using zyl::mfc::ModalDialogScript;

class DlgConvertToDEMOptsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dmDemToTinOptions() = {};
        dpClearDisplayFlags();
        SetProjectModifiedFlag(1, false);
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        dmDemToTinOptions() = {};
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        SetProjectModifiedFlag(1, false);
    }
    // A 2 x 2 DEM, all cells active, made active.
    static std::shared_ptr<zyl::dem::demrecord> ActiveDem() {
        auto dem = zyl::dem::AddDem(
            std::make_shared<zyl::dem::demrecord>(2, 2, 10, 0, 10, 0, 10, 10, "d", false), false);
        for (auto &cell : dem->cells.Values())
            cell.SetElevation(1);
        zyl::dem::SetActiveDem(dem);
        return dem;
    }
    yvd_test::ScratchProfile profile;
    yvd_test::CapturedMessages messages;
};

} // namespace

TEST_F(DlgConvertToDEMOptsTest, FilteredShowsTheOptionsAndOkConvertsAndDeletesTheDem) {
    ActiveDem();
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "DEM Conversion Options");
        EXPECT_TRUE(Item<QCheckBox>(dialog, CDlgConvertToDEMOpts::IDC_TRIANGULATE)->isChecked());
        EXPECT_FALSE(Item<QCheckBox>(dialog, CDlgConvertToDEMOpts::IDC_DELETE_DEM)->isChecked());
        auto *rank = Item<zyl::CEditJUVLInt>(dialog, CDlgConvertToDEMOpts::IDC_FILTER_RANK);
        EXPECT_TRUE(rank->isEnabled());
        EXPECT_EQ(rank->GetValue(), 5);
        Item<QCheckBox>(dialog, CDlgConvertToDEMOpts::IDC_DELETE_DEM)->click();
        rank->SetValue(3);
        yvd_test::PressOk(dialog);
    };
    zyl::dmRunDemToTinCommand(true);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(tnGetActiveTin(), nullptr);
    EXPECT_EQ(tnGetActiveTin()->vertices.count, 4) << "every cell of a flat DEM ranks 8";
    EXPECT_EQ(tnGetActiveTin()->triangles.count, 2) << "Triangulate new TIN is on by default";
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
    EXPECT_TRUE(dpGetDisplayFlag(96));
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    EXPECT_TRUE(dmDemToTinOptions().deleteDem);
    EXPECT_EQ(dmDemToTinOptions().filterRank, 3);
}

TEST_F(DlgConvertToDEMOptsTest, AllCannotEditTheRankAndCancelDoesNothing) {
    ActiveDem();
    ModalDialogScript() = [](QDialog &dialog) {
        auto *rank = Item<zyl::CEditJUVLInt>(dialog, CDlgConvertToDEMOpts::IDC_FILTER_RANK);
        EXPECT_FALSE(rank->isEnabled());
        EXPECT_EQ(rank->GetValue(), -1);
        Item<QCheckBox>(dialog, CDlgConvertToDEMOpts::IDC_TRIANGULATE)->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    zyl::dmRunDemToTinCommand(false);
    EXPECT_EQ(tnTinList().count, 0);
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
    EXPECT_TRUE(dmDemToTinOptions().triangulate);
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);

    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    zyl::dmRunDemToTinCommand(false);
    EXPECT_EQ(tnTinList().count, 1);
    EXPECT_EQ(tnGetActiveTin()->triangles.count, 2);
    EXPECT_EQ(zyl::dem::DemCount(), 1u) << "Delete DEM is off by default";
    EXPECT_FALSE(dpGetDisplayFlag(96));
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    EXPECT_EQ(dmDemToTinOptions().filterRank, 5) << "All's -1 is not kept";
}

TEST_F(DlgConvertToDEMOptsTest, WithoutADemNothingIsConvertedAndNothingShown) {
    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    zyl::dmRunDemToTinCommand(true);
    EXPECT_EQ(tnTinList().count, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);
}

TEST_F(DlgConvertToDEMOptsTest, ATinThatCannotBeTriangulatedIsDeletedUnlessNotAskedFor) {
    // Two active cells make two vertices, too few for a triangle.
    auto dem = ActiveDem();
    dem->cells[1][0].flags = 0;
    dem->cells[1][1].flags = 0;
    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    zyl::dmRunDemToTinCommand(false);
    EXPECT_EQ(tnTinList().count, 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Could not convert DEM."});
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);

    ModalDialogScript() = [](QDialog &dialog) {
        Item<QCheckBox>(dialog, CDlgConvertToDEMOpts::IDC_TRIANGULATE)->click();
        yvd_test::PressOk(dialog);
    };
    zyl::dmRunDemToTinCommand(false);
    ASSERT_EQ(tnTinList().count, 1);
    EXPECT_EQ(tnGetActiveTin()->vertices.count, 2);
    EXPECT_EQ(tnGetActiveTin()->triangles.count, 0);
}
