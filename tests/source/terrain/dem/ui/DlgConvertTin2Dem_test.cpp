#include "source/terrain/dem/ui/DlgConvertTin2Dem.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/scatter/inInterpolationOptions.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/ui/DemDialogItems.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"
#include "support/TinFixtures.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using dem_test::Item;
using zyl::CEditJUVLFloat;
using zyl::CEditJUVLInt;
using zyl::dem::CDlgConvertTin2Dem;
using zyl::mfc::ModalDialogScript;

class DlgConvertTin2DemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        // 3000 wide and 1000 high: 10-unit cells.
        const auto v = yvd_test::AddTinVertices(
            *tin, {{0, 0, 1}, {0, 1000, 2}, {3000, 1000, 3}, {3000, 0, 4}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        inRunInterpolationOptionsHook() = nullptr;
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
    }
    static void Leave(QDialog &dialog, int id) {
        Q_EMIT Item<QLineEdit>(dialog, id)->editingFinished();
    }

    yvd_test::ScratchProfile profile;
    yvd_test::CapturedMessages messages{false};
    tinrecord *tin = nullptr;
};

TEST_F(DlgConvertTin2DemTest, OpensOnTheDefaultsAndLinksCountsToSizes) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Convert TIN to DEM");
        auto *method = Item<QComboBox>(dialog, CDlgConvertTin2Dem::IDC_METHOD);
        ASSERT_EQ(method->count(), 2);
        EXPECT_EQ(method->itemText(1), "Inverse distance weighted");
        EXPECT_EQ(method->currentIndex(), 0);
        auto *options = Item<QPushButton>(dialog, CDlgConvertTin2Dem::IDC_OPTIONS);
        EXPECT_FALSE(options->isEnabled());
        auto *columns = Item<CEditJUVLInt>(dialog, CDlgConvertTin2Dem::IDC_COLUMNS);
        auto *width = Item<CEditJUVLFloat>(dialog, CDlgConvertTin2Dem::IDC_CELL_WIDTH);
        EXPECT_EQ(columns->GetValue(), 301);
        EXPECT_EQ(Item<CEditJUVLInt>(dialog, CDlgConvertTin2Dem::IDC_ROWS)->GetValue(), 101);
        EXPECT_EQ(width->GetValue(), 10);
        EXPECT_EQ(Item<CEditJUVLFloat>(dialog, CDlgConvertTin2Dem::IDC_CORNER_X)->GetValue(), -5);

        // (3000 + 5) / (101 - 1.5) = 30.20...
        columns->SetValue(101);
        Leave(dialog, CDlgConvertTin2Dem::IDC_COLUMNS);
        EXPECT_EQ(width->text(), "30.20");
        // (3000 + 5) / 25 + 1.5 = 121.7
        width->SetValue(25.0, 2);
        Leave(dialog, CDlgConvertTin2Dem::IDC_CELL_WIDTH);
        EXPECT_EQ(columns->GetValue(), 121);

        method->setCurrentIndex(1);
        Q_EMIT method->activated(1);
        EXPECT_TRUE(options->isEnabled());
        dialog.reject();
    };
    zyl::dem::tnRunConvertTinToDem();
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
}

TEST_F(DlgConvertTin2DemTest, UnusableGeometriesAreRefusedUntilCorrected) {
    ModalDialogScript() = [this](QDialog &dialog) {
        auto *rows = Item<CEditJUVLInt>(dialog, CDlgConvertTin2Dem::IDC_ROWS);
        auto *width = Item<CEditJUVLFloat>(dialog, CDlgConvertTin2Dem::IDC_CELL_WIDTH);
        rows->SetValue(1);
        yvd_test::PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Texts().back(), "The number of columns and of rows must be at least 2.");
        rows->SetValue(3);
        width->SetValue(-1.0, 2);
        yvd_test::PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Texts().back(), "The cell width and height must be positive numbers.");
        width->SetValue(1000.0, 2);
        Item<CEditJUVLInt>(dialog, CDlgConvertTin2Dem::IDC_COLUMNS)->SetValue(4);
        yvd_test::PressOk(dialog);
    };
    zyl::dem::tnRunConvertTinToDem();
    const auto dem = zyl::dem::GetActiveDem();
    ASSERT_TRUE(dem);
    EXPECT_EQ(dem->NumCols(), 4);
    EXPECT_EQ(dem->NumRows(), 3);
    EXPECT_DOUBLE_EQ(dem->GetDx(), 1000);
}

} // namespace
